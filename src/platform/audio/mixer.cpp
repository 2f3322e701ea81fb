#include "platform/audio/mixer.h"

#include <cmath>
#include <utility>

namespace book {
namespace {

constexpr int bufferFrames = 1024;
constexpr int effectChannels = 64;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int endlessly = -1;

int level(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// SDL learns what the processor can do, and chooses its converters, the first time that it converts, and not safely
// while another thread does the same: a thread that finds them missing cannot convert, and the sound is refused.
// So they are chosen before the device's thread starts, and before any sound is converted.
void chooseConverters() {
  SDL_AudioCVT conversion;
  SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, deviceRate / 2, AUDIO_S16SYS, deviceChannels, deviceRate);
}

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
    : workers_(workers),
      log_(log),
      sounds_(assets, budget, workers, log, [this](Kind kind, const std::string& file, const SoundStore::Sound& sound) {
        return keeps(kind, file, sound);
      }) {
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
  sounds_.start(Kind::tune, file);
  try {
    asked_ = {file, loop};
  } catch (const std::bad_alloc& error) {
    sounds_.failed(file, error);
    return;
  }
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
  if (device_) sounds_.start(Kind::effect, file);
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

void Mixer::startReadyTune(bool waitForIt) {
  // A frame that waits for the tune asked for, or one where no worker could start, decodes it itself if no worker has
  // taken it.
  if (asked_ && (waitForIt || workers_.started() == 0)) sounds_.decodeHere(Kind::tune, asked_->file);
  sounds_.collectReady();
  if (asked_) startAsked();
}

// Once it is decoded, and not while the sound is held. One that cannot be played, or that the machine failed to
// decode, is not heard this time.
void Mixer::startAsked() {
  const SoundStore::Sound* tune = sounds_.find(Kind::tune, asked_->file);
  if (tune != nullptr && (tune->decoding.valid() || paused_)) return;
  playing_ = tune != nullptr ? tune->music.get() : nullptr;
  if (playing_ != nullptr) Mix_PlayMusic(playing_, asked_->loop ? endlessly : 1);
  asked_.reset();
}

// A tune stopped or replaced before it started is never heard. Its decoding is dropped while it waits in line; one
// that a worker has taken is kept once a frame collects it, as a tune that was played and stopped.
void Mixer::forgetAsked() { sounds_.dropWaiting(Kind::tune, std::exchange(asked_, std::nullopt)->file); }

// Where the machine failed to decode an effect, as when memory ran out, the play that finds it so decodes it again if
// a preload had started it, and leaves that to the next play if it had started it itself.
Mix_Chunk* Mixer::effect(const std::string& file) {
  const bool preloaded = sounds_.find(Kind::effect, file) != nullptr;
  for (int turn = preloaded ? 2 : 1; turn > 0; --turn) {
    sounds_.start(Kind::effect, file);
    if (!sounds_.finish(Kind::effect, file)) continue;
    const SoundStore::Sound* sound = sounds_.find(Kind::effect, file);
    return sound != nullptr ? sound->chunk.get() : nullptr;
  }
  return nullptr;
}

// Freeing a chunk or a tune would halt it, and a tune asked for is about to play.
bool Mixer::keeps(Kind kind, const std::string& file, const SoundStore::Sound& sound) const {
  if (kind == Kind::effect) return plays(sound.chunk.get());
  return (Mix_PlayingMusic() != 0 && sound.music && sound.music.get() == playing_) || (asked_ && asked_->file == file);
}

}  // namespace book
