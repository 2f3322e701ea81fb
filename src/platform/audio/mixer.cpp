#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace book {
namespace {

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

// The bytes that a preloaded sound is counted for until it is decoded: the longest effect, converted.
constexpr std::size_t longestEffectSize = deviceSoundSize(longestEffect);

// SDL learns what the processor can do, and chooses its converters, the first time that it converts, and not safely
// while another thread does the same: a thread that finds them missing cannot convert, and the sound is refused.
// So they are chosen before the device's thread starts, and before any sound is converted.
void chooseConverters() {
  SDL_AudioCVT conversion;
  SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, deviceRate / 2, AUDIO_S16SYS, deviceChannels, deviceRate);
}

// Freeing a chunk or a tune would halt it.
bool plays(const Mix_Chunk* chunk) {
  for (int channel = 0; channel < effectChannels; ++channel) {
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

}  // namespace

Mixer::Device::Device()
    : subsystem(startSubsystem<SDL_INIT_AUDIO>("no sound device")),
      output(
          Mix_OpenAudioDevice(deviceRate, AUDIO_S16SYS, deviceChannels, bufferFrames, nullptr, 0),
          [] {
            Mix_CloseAudio();
            Mix_Quit();
          },
          "no sound device") {
  Mix_AllocateChannels(effectChannels);
}

Mixer::Mixer(const AssetFolder& assets, Budget& budget, Workers& workers, Log& log)
    : assets_(assets), budget_(budget), workers_(workers), log_(log), failures_(log, "sound") {
  chooseConverters();
  try {
    device_ = std::make_unique<Device>();
  } catch (const SdlError& error) {
    log_.warn(std::string(error.what()) + "; the book runs silently");
  }
}

void Mixer::playMusic(const std::string& file, bool loop) {
  if (!device_) return;
  Mix_HaltMusic();
  playing_ = tune(file);
  if (playing_ != nullptr) Mix_PlayMusic(playing_, loop ? endlessly : 1);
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
      DeviceSound sound = deviceSound(assets_.read(file), longestTune);
      tune.bytes = std::move(sound.wav);
      tune.music.reset(required(Mix_LoadMUS_RW(streamOver(tune.bytes), SDL_TRUE), "cannot play"));
      reportLeftOut(file, sound.leftOut);
      budget_.hold(&tune, tune.bytes.size(), [this, file] {
        const auto known = tunes_.find(file);
        if (Mix_PlayingMusic() != 0 && known->second.music.get() == playing_) return false;
        tunes_.erase(known);
        return true;
      });
    } catch (const std::exception& error) {
      std::string().swap(tune.bytes);  // a refused tune keeps no samples
      reportUnusable(file, error);
    }
  }
  budget_.use(&tune);
  return tune.music.get();
}

// A preloaded sound decodes beside the others of its page, and is waited for when it is first played. It is
// counted from the start for as long as it may be, and as long as it is once decoded.
std::pair<Mixer::Effect&, bool> Mixer::startDecoding(const std::string& file) {
  collectPreloaded();
  const auto [entry, isNew] = effects_.try_emplace(file);
  Effect& effect = entry->second;
  if (isNew) {
    budget_.hold(&effect, longestEffectSize, [this, file] { return letGo(file); });
    effect.decoding = workers_.add([&assets = assets_, file] { return deviceSound(assets.read(file), longestEffect); });
  }
  budget_.use(&effect);
  return {effect, isNew};
}

bool Mixer::letGo(const std::string& file) {
  const auto known = effects_.find(file);
  if (plays(known->second.chunk.get())) return false;
  if (known->second.decoding.valid()) workers_.drop(known->second.decoding);
  effects_.erase(known);
  return true;
}

void Mixer::dropUnneeded() {
  for (auto entry = effects_.begin(); entry != effects_.end();) {
    Effect& effect = entry->second;
    if (!effect.decoding.valid() || budget_.needed(&effect) || !workers_.drop(effect.decoding)) {
      ++entry;
      continue;
    }
    budget_.release(&effect);
    entry = effects_.erase(entry);
  }
}

// Where the machine failed to decode a sound, as when memory ran out, the play that finds it so decodes it again if a
// preload had started it, and leaves that to the next play if it had started it itself: the sound is forgotten, so the
// second turn starts it.
Mix_Chunk* Mixer::effect(const std::string& file) {
  while (true) {
    auto [effect, started] = startDecoding(file);
    if (!effect.decoding.valid() || finishDecoding(file, effect)) return effect.chunk.get();
    if (started) return nullptr;
  }
}

bool Mixer::finishDecoding(const std::string& file, Effect& effect) {
  try {
    DeviceSound sound = workers_.finish(effect.decoding);
    effect.wav = std::move(sound.wav);
    effect.chunk.reset(required(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.wav.data()) + wavHeaderSize,
                                                  static_cast<Uint32>(effect.wav.size() - wavHeaderSize)),
                                "no memory"));
    budget_.hold(&effect, effect.wav.size(), [this, file] { return letGo(file); });
    reportLeftOut(file, sound.leftOut);
  } catch (const std::exception& error) {
    if (!failures_.refuses(file, error)) {
      budget_.release(&effect);
      effects_.erase(file);
      return false;
    }
    std::string().swap(effect.wav);
    budget_.hold(&effect, 0, {});  // keeps no bytes, and is not tried again
  }
  return true;
}

// Those not yet played are counted as they are once they are ready.
void Mixer::collectPreloaded() {
  std::vector<std::string> ready;
  for (const auto& [file, effect] : effects_) {
    if (effect.decoding.valid() && effect.decoding.ready()) ready.push_back(file);
  }
  // Found again by name: counting one may make the budget let go of another.
  for (const std::string& file : ready) {
    if (const auto known = effects_.find(file); known != effects_.end()) finishDecoding(file, known->second);
  }
}

void Mixer::reportUnusable(const std::string& file, const std::exception& error) {
  failures_.warnOnce(file, "cannot load sound " + file + ": " + error.what());
}

// Once while the book runs: a sound that the budget lets go of is decoded again, and says the same.
void Mixer::reportLeftOut(const std::string& file, const std::string& leftOut) {
  if (!leftOut.empty()) failures_.warnOnce(file, "sound " + file + ": it plays without " + leftOut);
}

}  // namespace book
