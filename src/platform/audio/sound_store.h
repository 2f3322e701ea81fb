#pragma once

#include <SDL_mixer.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/log.h"
#include "platform/audio/device_sound.h"
#include "platform/budget.h"
#include "platform/files/asset_folder.h"
#include "platform/load_failures.h"
#include "platform/sdl.h"
#include "platform/workers.h"

namespace book {

// The tunes and the effects, each decoded by a worker once, in the device's format, and handed to the mixer's library.
// A sound is counted from the start for as long as it may be, and as long as it is once decoded, and it is decoded
// again if the budget let it go, or if the machine failed to decode it. One let go of while a worker decodes it stays
// counted until it is collected. One that its file refuses is logged once, and is not heard; one that plays with
// something left out says so once.
class SoundStore {
 public:
  // Tunes and effects differ only in how long they may be and in how the mixer's library takes them: a tune is read
  // while it plays, and an effect's samples play as they are.
  enum class Kind { tune, effect };

  struct Sound {
    std::string wav;                         // in the device's format
    Handle<Mix_Music, Mix_FreeMusic> music;  // a tune's, over `wav`
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;  // an effect's, over the samples of `wav`
    Workers::Job<DeviceSound> decoding;      // until it is collected
  };

  // Whether the player keeps a sound, as one that plays or waits to: the budget never lets it go.
  using Kept = std::function<bool(Kind kind, const std::string& file, const Sound& sound)>;

  SoundStore(const AssetFolder& assets, Budget& budget, Workers& workers, Log& log, Kept kept);

  // Starts decoding the sound unless it is known, and counts it as used. Where the machine failed to start it, it
  // stays unknown, and is started again when it is next asked for.
  void start(Kind kind, const std::string& file);
  // Null while it is unknown.
  Sound* find(Kind kind, const std::string& file);

  // Decodes the sound here if no worker has taken it yet, and waits for it.
  void decodeHere(Kind kind, const std::string& file);
  // Collects the sounds that a worker has decoded, and waits for none.
  void collectReady();
  // Collects the sound, and waits for it. False when the machine failed to decode it, which leaves it unknown.
  bool finish(Kind kind, const std::string& file);

  // Logs a failure to play the sound, as a failure to load it.
  void failed(const std::string& file, const std::exception& error) { failures_.refuses(file, error); }

  // Forgets the sound if its decoding still waits in line.
  void dropWaiting(Kind kind, const std::string& file);
  // Drops the decoding that waits for a worker, of the sounds that no screen on stage or coming on needs, and that
  // the player does not keep.
  void dropUnneeded();

 private:
  using Sounds = std::map<std::string, Sound>;  // of one kind, by name: a lookup copies nothing, so it cannot fail

  Sounds& of(Kind kind) { return sounds_[kind == Kind::tune ? 0 : 1]; }
  bool letGo(Kind kind, const std::string& file);
  bool finish(Kind kind, Sounds::iterator known);  // false when it is forgotten
  void forget(Kind kind, Sounds::iterator known, const std::exception& error);
  void drop(Kind kind, Sounds::iterator known);

  const AssetFolder& assets_;
  Budget& budget_;
  Workers& workers_;
  LoadFailures failures_;
  Kept kept_;
  std::array<Sounds, 2> sounds_;
};

}  // namespace book
