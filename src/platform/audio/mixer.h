#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <unordered_map>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/audio/device_sound.h"
#include "platform/budget.h"
#include "platform/files/asset_folder.h"
#include "platform/load_failures.h"
#include "platform/sdl.h"
#include "platform/workers.h"

namespace book {

// Plays through the sound device, or silently when there is none. An effect is decoded whole when it is first
// needed, or by a worker when it is preloaded; a tune is decoded by a worker, and starts in the first frame after it
// is ready. A sound stays loaded until the budget lets it go, which it never does while the sound plays or waits to;
// one that cannot be loaded is logged once and is not heard, and so is one that plays with something left out. A
// sound that the machine failed to decode is tried again when it is next needed.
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

  // Starts the tune last asked for once a worker has decoded it, and keeps the others that were. Comes every frame,
  // and waits for no worker, unless told to wait for the tune asked for.
  void startReadyTune(bool waitForIt = false);

  // Drops the preloading that waits for a worker, of sounds that no screen on stage or coming on needs.
  void dropUnneeded();

 private:
  struct Device {
    Device();
    Started subsystem;
    Started output;
  };

  struct Tune {
    std::string wav;  // in the device's format, read while it plays
    Handle<Mix_Music, Mix_FreeMusic> music;
    Workers::Job<DeviceSound> decoding;  // until a frame collects it
  };

  struct Asked {
    std::string file;
    bool loop = false;
  };

  struct Effect {
    std::string wav;                         // in the device's format
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;  // over the samples of `wav`
    Workers::Job<DeviceSound> decoding;      // until it is first played, or found decoded
  };

  void startDecodingTune(const std::string& file);
  void finishDecodingTune(const std::string& file, Tune& tune);
  void startAsked();
  void forgetAsked();
  bool letGoOfTune(const std::string& file);                        // unless it plays, waits to, or a worker decodes it
  std::pair<Effect&, bool> startDecoding(const std::string& file);  // and whether it started now
  Mix_Chunk* effect(const std::string& file);
  bool finishDecoding(const std::string& file, Effect& effect);  // false when the effect is forgotten
  void collectPreloaded();
  bool letGo(const std::string& file);  // unless it plays
  void reportLeftOut(const std::string& file, const std::string& leftOut);
  template <class Sound, class Finish>
  void finishReady(std::unordered_map<std::string, Sound>& sounds, Finish finish);
  template <class Sound>
  bool forget(std::unordered_map<std::string, Sound>& sounds, const std::string& file, Sound& sound,
              const std::exception& error);  // unless the file is refused

  const AssetFolder& assets_;
  Budget& budget_;
  Workers& workers_;
  Log& log_;
  std::unique_ptr<Device> device_;  // closed after the sounds below are freed
  std::unordered_map<std::string, Tune> tunes_;
  std::unordered_map<std::string, Effect> effects_;
  LoadFailures failures_;
  std::optional<Asked> asked_;    // the tune asked for last, until it starts or is stopped
  Mix_Music* playing_ = nullptr;  // the tune last started
  bool paused_ = false;
};

}  // namespace book
