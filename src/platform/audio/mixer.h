#pragma once

#include <SDL_mixer.h>

#include <optional>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/audio/sound_store.h"

namespace book {

// Plays through the sound device, or silently when there is none, what its store of sounds hands it. An effect is
// decoded whole when it is first played, or by a worker when it is preloaded; a tune is decoded by a worker, and starts
// in the first frame after it is ready. The store never lets go of a sound while it plays or waits to.
class Mixer final : public Audio {
 public:
  Mixer(const AssetFolder& assets, Budget& budget, Workers& workers, Log& log);

  void playMusic(const std::string& file, bool loop) override;
  void setMusicVolume(double volume) override;
  void stopMusic() override;
  void preload(const std::string& file) override;
  void playEffect(const std::string& file, bool loop) override;
  void setEffectsVolume(double volume) override;
  void stopEffects() override;

  // Holds and releases everything that is playing. A tune that is ready while the sound is held starts after it.
  void pause();
  void resume();

  // Collects the sounds that the workers have decoded, and starts the tune last asked for once it is. Comes every
  // frame, and waits for no worker, unless told to wait for the tune asked for.
  void startReadyTune(bool waitForIt = false);

  // Drops the preloading that waits for a worker, of sounds that no screen on stage or coming on needs.
  void dropUnneeded() { sounds_.dropUnneeded(); }

 private:
  using Kind = SoundStore::Kind;

  struct Device {
    Device();
    Started subsystem;
    Started output;
  };

  struct Asked {
    std::string file;
    bool loop = false;
  };

  void startAsked();
  void forgetAsked();
  Mix_Chunk* effect(const std::string& file);
  bool keeps(Kind kind, const std::string& file, const SoundStore::Sound& sound) const;

  Workers& workers_;
  Log& log_;
  std::unique_ptr<Device> device_;  // closed after the sounds are freed
  SoundStore sounds_;
  std::optional<Asked> asked_;    // the tune asked for last, until it starts or is stopped
  Mix_Music* playing_ = nullptr;  // the tune last started
  bool paused_ = false;
};

}  // namespace book
