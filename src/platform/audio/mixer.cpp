#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace book {
namespace {

constexpr int bufferFrames = 1024;
constexpr int effectChannels = 64;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int endlessly = -1;

// In seconds, well above the longest of the default set (9 s and 58 s). An effect that was not preloaded is decoded
// whole in the frame that first plays it, so the first bounds that frame too.
constexpr double longestEffect = 30;
constexpr double longestTune = 120;

int level(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The bytes that a sound is counted for until it is decoded: the longest of its kind, converted.
constexpr std::size_t longestEffectSize = deviceSoundSize(longestEffect);
constexpr std::size_t longestTuneSize = deviceSoundSize(longestTune);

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

// One tune at a time: the one asked for before is silent from now on, and one that is decoded already starts at once.
void Mixer::playMusic(const std::string& file, bool loop) {
  if (!device_) return;
  Mix_HaltMusic();
  if (asked_ && asked_->file != file) forgetAsked();
  startDecodingTune(file);
  asked_ = {file, loop};
  startAsked();
}

void Mixer::setMusicVolume(double volume) {
  if (device_) Mix_VolumeMusic(level(volume));
}

void Mixer::stopMusic() {
  if (!device_) return;
  Mix_HaltMusic();
  if (asked_) forgetAsked();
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
  paused_ = true;
  Mix_PauseMusic();
  Mix_Pause(allChannels);
}

void Mixer::resume() {
  if (!device_) return;
  paused_ = false;
  Mix_ResumeMusic();
  Mix_Resume(allChannels);
}

// Counted from the start for as long as it may be, and as long as it is once decoded.
void Mixer::startDecodingTune(const std::string& file) {
  const auto [entry, isNew] = tunes_.try_emplace(file);
  Tune& tune = entry->second;
  if (isNew) {
    budget_.hold(&tune, longestTuneSize, [this, file] { return letGoOfTune(file); });
    tune.decoding = workers_.add([&assets = assets_, file] { return deviceSound(assets.read(file), longestTune); });
  }
  budget_.use(&tune);
}

void Mixer::startReadyTune(bool waitForIt) {
  for (auto& [file, tune] : tunes_) {
    if (!tune.decoding.valid()) continue;
    // A frame that waits for the tune asked for, or one where no worker could start, decodes it itself if no worker
    // has taken it.
    if (asked_ && asked_->file == file && (waitForIt || workers_.started() == 0)) {
      workers_.runHere(tune.decoding);
      tune.decoding.result.wait();
    }
  }
  finishReady(tunes_, &Mixer::finishDecodingTune);
  if (asked_) startAsked();
}

// The budget may let go of the tune as it counts it, so nothing here touches the tune after that.
void Mixer::finishDecodingTune(const std::string& file, Tune& tune) {
  try {
    DeviceSound sound = workers_.finish(tune.decoding);
    tune.wav = std::move(sound.wav);
    tune.music.reset(required(Mix_LoadMUS_RW(streamOver(tune.wav), SDL_TRUE), "cannot play"));
    reportLeftOut(file, sound.leftOut);
    budget_.hold(&tune, tune.wav.size(), [this, file] { return letGoOfTune(file); });
  } catch (const std::exception& error) {
    forget(tunes_, file, tune, error);
  }
}

// Once it is decoded, and not while the sound is held. One that cannot be played, or that the machine failed to
// decode, is not heard this time.
void Mixer::startAsked() {
  const auto known = tunes_.find(asked_->file);
  if (known != tunes_.end() && (known->second.decoding.valid() || paused_)) return;
  playing_ = known != tunes_.end() ? known->second.music.get() : nullptr;
  if (playing_ != nullptr) Mix_PlayMusic(playing_, asked_->loop ? endlessly : 1);
  asked_.reset();
}

// A tune stopped or replaced before it started is never heard. Its decoding is dropped while it waits in line; one
// that a worker has taken is kept once a frame collects it, as a tune that was played and stopped.
void Mixer::forgetAsked() {
  const auto known = tunes_.find(std::exchange(asked_, std::nullopt)->file);
  if (known == tunes_.end() || !known->second.decoding.valid() || !workers_.drop(known->second.decoding)) return;
  budget_.release(&known->second);
  tunes_.erase(known);
}

bool Mixer::letGoOfTune(const std::string& file) {
  const auto known = tunes_.find(file);
  Tune& tune = known->second;
  if (Mix_PlayingMusic() != 0 && tune.music && tune.music.get() == playing_) return false;
  if (asked_ && asked_->file == file) return false;
  if (tune.decoding.valid() && !workers_.drop(tune.decoding)) return false;  // counted until a frame collects it
  tunes_.erase(known);
  return true;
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
    return !forget(effects_, file, effect, error);
  }
  return true;
}

// Those not yet played are counted as they are once they are ready.
void Mixer::collectPreloaded() { finishReady(effects_, &Mixer::finishDecoding); }

// Those that a worker has decoded. Found again by name: counting one may make the budget let go of another.
template <class Sound, class Finish>
void Mixer::finishReady(std::unordered_map<std::string, Sound>& sounds, Finish finish) {
  std::vector<std::string> ready;
  for (const auto& [file, sound] : sounds) {
    if (sound.decoding.valid() && sound.decoding.ready()) ready.push_back(file);
  }
  for (const std::string& file : ready) {
    if (const auto known = sounds.find(file); known != sounds.end()) (this->*finish)(file, known->second);
  }
}

// A sound that cannot be loaded keeps no bytes. One that the machine failed to decode is forgotten, and decoded again
// when it is next needed; one that its file refuses is kept, and not tried again.
template <class Sound>
bool Mixer::forget(std::unordered_map<std::string, Sound>& sounds, const std::string& file, Sound& sound,
                   const std::exception& error) {
  if (!failures_.refuses(file, error)) {
    budget_.release(&sound);
    sounds.erase(file);
    return true;
  }
  std::string().swap(sound.wav);
  budget_.hold(&sound, 0, {});
  return false;
}

// Once while the book runs: a sound that the budget lets go of is decoded again, and says the same.
void Mixer::reportLeftOut(const std::string& file, const std::string& leftOut) {
  if (!leftOut.empty()) failures_.warnOnce(file, "sound " + file + ": it plays without " + leftOut);
}

}  // namespace book
