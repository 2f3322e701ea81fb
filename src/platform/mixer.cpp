#include "platform/mixer.h"

#include <chrono>
#include <cmath>
#include <vector>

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

// Decoded and converted on a thread of their own.
Samples samplesOf(const std::string& bytes) {
  const Started errorTexts(0, SDL_TLSCleanup, {});  // SDL frees them by itself only on threads of its own
  const DecodedMp3 sound = decodeMp3(bytes, longestEffect);
  const Handle<SDL_AudioStream, SDL_FreeAudioStream> converter{
      required(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(sound.channels), static_cast<int>(sound.rate),
                                  AUDIO_S16SYS, stereo, sampleRate),
               "cannot convert")};
  const std::string_view samples = sound.samples();
  if (SDL_AudioStreamPut(converter.get(), samples.data(), static_cast<int>(samples.size())) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0)
    throw SdlError("cannot convert");
  const int size = SDL_AudioStreamAvailable(converter.get());
  Samples converted{
      Handle<Uint8, SDL_free>{static_cast<Uint8*>(required(SDL_malloc(static_cast<std::size_t>(size)), "no memory"))},
      static_cast<Uint32>(size)};
  SDL_AudioStreamGet(converter.get(), converted.bytes.get(), size);
  return converted;
}

// A chunk that frees the samples with itself.
Mix_Chunk* chunkOf(Samples samples) {
  Mix_Chunk* chunk = required(Mix_QuickLoad_RAW(samples.bytes.get(), samples.size), "no memory");
  chunk->abuf = samples.bytes.release();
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

Mixer::Mixer(const AssetFolder& assets, Budget& budget, Log& log) : assets_(assets), budget_(budget), log_(log) {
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
  if (device_) startDecoding(file);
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
  if (isNew) {
    try {
      tune.bytes = decodeMp3(assets_.read(file), longestTune).wav;
      tune.music.reset(required(Mix_LoadMUS_RW(streamOver(tune.bytes), SDL_TRUE), "damaged"));
      budget_.hold(&tune, tune.bytes.size(), [this, file] { tunes_.erase(file); });
    } catch (const std::exception& error) {
      std::string().swap(tune.bytes);  // a refused tune keeps no samples
      reportUnusable(file, error);
    }
  }
  budget_.use(&tune);
  return tune.music.get();
}

// A preloaded sound decodes beside the others of its page, and is waited for when it is first played.
Mixer::Effect& Mixer::startDecoding(const std::string& file) {
  collectPreloaded();
  const auto [entry, isNew] = effects_.try_emplace(file);
  Effect& effect = entry->second;
  if (isNew) {
    try {
      effect.decoding = std::async(std::launch::async, samplesOf, assets_.read(file));
    } catch (const std::exception& error) {
      reportUnusable(file, error);
    }
  }
  budget_.use(&effect);
  return effect;
}

Mix_Chunk* Mixer::effect(const std::string& file) {
  Effect& effect = startDecoding(file);
  if (effect.decoding.valid()) finishDecoding(file, effect);
  return effect.chunk.get();
}

void Mixer::finishDecoding(const std::string& file, Effect& effect) {
  try {
    effect.chunk.reset(chunkOf(effect.decoding.get()));
    budget_.hold(&effect, effect.chunk->alen, [this, file] { effects_.erase(file); });
  } catch (const std::exception& error) {
    reportUnusable(file, error);
  }
}

// Those not yet played are counted once they are ready. The budget lets go of none of them meanwhile.
void Mixer::collectPreloaded() {
  std::vector<std::pair<const std::string*, Effect*>> ready;
  for (auto& [file, effect] : effects_) {
    if (effect.decoding.valid() && effect.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      ready.emplace_back(&file, &effect);
  }
  for (const auto& [file, effect] : ready) finishDecoding(*file, *effect);
}

void Mixer::reportUnusable(const std::string& file, const std::exception& error) {
  if (reported_.insert(file).second) log_.warn("cannot load sound " + file + ": " + error.what());
}

}  // namespace book
