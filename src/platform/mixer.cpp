#include "platform/mixer.h"

#include <cmath>

#include "platform/mp3.h"

namespace book {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int effectChannels = 64;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int endlessly = -1;

// In seconds, well above the longest of the default set (9 s and 58 s). A sound is decoded whole in the frame
// that first plays it, so these bound that frame too.
constexpr double longestEffect = 30;
constexpr double longestTune = 120;

int level(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The samples in the device's own format, in a chunk that frees them with itself.
Mix_Chunk* chunkOf(const DecodedMp3& sound) {
  const Handle<SDL_AudioStream, SDL_FreeAudioStream> converter{
      required(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(sound.channels), static_cast<int>(sound.rate),
                                  AUDIO_S16SYS, stereo, sampleRate),
               "cannot convert")};
  const std::string_view samples = sound.samples();
  if (SDL_AudioStreamPut(converter.get(), samples.data(), static_cast<int>(samples.size())) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0)
    throw SdlError("cannot convert");
  const int size = SDL_AudioStreamAvailable(converter.get());
  Handle<Uint8, SDL_free> converted{
      static_cast<Uint8*>(required(SDL_malloc(static_cast<std::size_t>(size)), "no memory"))};
  SDL_AudioStreamGet(converter.get(), converted.get(), size);
  Mix_Chunk* chunk = required(Mix_QuickLoad_RAW(converted.get(), static_cast<Uint32>(size)), "no memory");
  chunk->abuf = converted.release();
  chunk->allocated = 1;
  return chunk;
}

}  // namespace

Mixer::Device::Device()
    : subsystem(startSubsystem<SDL_INIT_AUDIO>("no sound device")),
      output(
          Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0),
          [] {
            Mix_CloseAudio();
            Mix_Quit();
          },
          "no sound device") {
  Mix_AllocateChannels(effectChannels);
}

Mixer::Mixer(const AssetFolder& assets, Log& log) : assets_(assets), log_(log) {
  try {
    device_ = std::make_unique<Device>();
  } catch (const SdlError& error) {
    log_.warn(std::string(error.what()) + "; the book runs silently");
  }
}

void Mixer::playMusic(const std::string& file, bool loop) {
  if (!device_) return;
  Mix_HaltMusic();
  if (Mix_Music* music = tune(file)) Mix_PlayMusic(music, loop ? endlessly : 1);
}

void Mixer::setMusicVolume(double volume) {
  if (device_) Mix_VolumeMusic(level(volume));
}

void Mixer::stopMusic() {
  if (device_) Mix_HaltMusic();
}

void Mixer::preload(const std::string& file) {
  if (device_) effect(file);
}

void Mixer::playEffect(const std::string& file, bool loop) {
  if (!device_) return;
  if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(anyChannel, chunk, loop ? endlessly : 0);
}

void Mixer::setEffectsVolume(double volume) {
  if (device_) Mix_Volume(allChannels, level(volume));
}

void Mixer::stopEffects() {
  if (device_) Mix_HaltChannel(allChannels);
}

void Mixer::pause() {
  if (!device_) return;
  Mix_PauseMusic();
  Mix_Pause(allChannels);
}

void Mixer::resume() {
  if (!device_) return;
  Mix_ResumeMusic();
  Mix_Resume(allChannels);
}

Mix_Music* Mixer::tune(const std::string& file) {
  const auto [entry, isNew] = tunes_.try_emplace(file);
  Tune& tune = entry->second;
  if (!isNew) return tune.music.get();
  try {
    tune.bytes = decodeMp3(assets_.read(file), longestTune).wav;
    tune.music.reset(required(Mix_LoadMUS_RW(streamOver(tune.bytes), SDL_TRUE), "damaged"));
  } catch (const std::exception& error) {
    reportUnusable(file, error);
  }
  return tune.music.get();
}

Mix_Chunk* Mixer::effect(const std::string& file) {
  const auto [entry, isNew] = effects_.try_emplace(file);
  if (!isNew) return entry->second.get();
  try {
    entry->second.reset(chunkOf(decodeMp3(assets_.read(file), longestEffect)));
  } catch (const std::exception& error) {
    reportUnusable(file, error);
  }
  return entry->second.get();
}

void Mixer::reportUnusable(const std::string& file, const std::exception& error) {
  if (reported_.insert(file).second) log_.warn("cannot load sound " + file + ": " + error.what());
}

}  // namespace book
