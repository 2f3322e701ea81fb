#include "platform/mixer.h"

#include <cmath>

#include "platform/mp3.h"

namespace book {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int effectChannels = 64;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int endlessly = -1;

int level(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

Mixer::Device::Device()
    : subsystem(startSubsystem<SDL_INIT_AUDIO>("no sound device")),
      output(
          Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0),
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
    tune.bytes = assets_.read(file);
    checkMp3(tune.bytes);
    Handle<Mix_Music, Mix_FreeMusic> music{Mix_LoadMUS_RW(streamOver(tune.bytes), SDL_TRUE)};
    // The library tries whatever it does not know as tracker music, and noise can pass for that.
    if (!music || Mix_GetMusicType(music.get()) == MUS_MOD) throw std::runtime_error("damaged");
    tune.music = std::move(music);
  } catch (const std::exception& error) {
    reportUnusable(file, error);
  }
  return tune.music.get();
}

Mix_Chunk* Mixer::effect(const std::string& file) {
  const auto [entry, isNew] = effects_.try_emplace(file);
  if (!isNew) return entry->second.get();
  try {
    const std::string bytes = assets_.read(file);
    checkMp3(bytes);
    const Handle<SDL_RWops, SDL_RWclose> stream{streamOver(bytes)};  // the library does not close it on every failure
    entry->second.reset(required(Mix_LoadWAV_RW(stream.get(), SDL_FALSE), "damaged"));
  } catch (const std::exception& error) {
    reportUnusable(file, error);
  }
  return entry->second.get();
}

void Mixer::reportUnusable(const std::string& file, const std::exception& error) {
  if (reported_.insert(file).second) log_.warn("cannot load sound " + file + ": " + error.what());
}

}  // namespace book
