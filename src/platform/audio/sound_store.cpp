#include "platform/audio/sound_store.h"

#include <utility>
#include <vector>

namespace book {
namespace {

// In seconds, well above the longest of the default set (9 s and 58 s). An effect that was not preloaded is decoded
// whole in the frame that first plays it, so the first bounds that frame too.
constexpr double longest(SoundStore::Kind kind) { return kind == SoundStore::Kind::tune ? 120 : 30; }

// Each over the bytes of the sound, which must outlive it. The mixer's library fails to make one over samples in the
// device's format only for want of memory.
void handOver(SoundStore::Kind kind, SoundStore::Sound& sound) {
  if (kind == SoundStore::Kind::tune) {
    sound.music.reset(
        allocated(Mix_LoadMUS_RW(allocated(streamOver(sound.wav), "cannot play"), SDL_TRUE), "cannot play"));
  } else {
    sound.chunk.reset(allocated(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.wav.data()) + wavHeaderSize,
                                                  static_cast<Uint32>(sound.wav.size() - wavHeaderSize)),
                                "cannot play"));
  }
}

}  // namespace

SoundStore::SoundStore(const AssetFolder& assets, Budget& budget, Workers& workers, Log& log, Kept kept)
    : assets_(assets), budget_(budget), workers_(workers), failures_(log, "sound"), kept_(std::move(kept)) {}

void SoundStore::start(Kind kind, const std::string& file) {
  Sounds::iterator known = sounds_.end();
  try {
    bool isNew = false;
    std::tie(known, isNew) = sounds_.try_emplace({kind, file});
    if (isNew) {
      Sound& sound = known->second;
      budget_.hold(&sound, deviceSoundSize(longest(kind)), [this, key = known->first] { return letGo(key); });
      sound.decoding =
          workers_.add([&assets = assets_, file, kind] { return deviceSound(assets.read(file), longest(kind)); });
    }
    budget_.use(&known->second);
  } catch (const std::exception& error) {
    if (known != sounds_.end()) {
      forget(known, error);
    } else {
      failures_.refuses(file, error);
    }
  }
}

SoundStore::Sound* SoundStore::find(Kind kind, const std::string& file) {
  const auto known = sounds_.find({kind, file});
  return known != sounds_.end() ? &known->second : nullptr;
}

void SoundStore::decodeHere(Kind kind, const std::string& file) {
  Sound* sound = find(kind, file);
  if (sound == nullptr || !sound->decoding.valid()) return;
  workers_.runHere(sound->decoding);
  sound->decoding.result.wait();
}

// Found again by key: counting one may make the budget let go of another.
void SoundStore::collectReady() {
  std::vector<Key> ready;
  for (const auto& [key, sound] : sounds_) {
    if (sound.decoding.valid() && sound.decoding.ready()) ready.push_back(key);
  }
  for (const Key& key : ready) {
    if (const auto known = sounds_.find(key); known != sounds_.end()) finish(known);
  }
}

bool SoundStore::finish(Kind kind, const std::string& file) {
  const auto known = sounds_.find({kind, file});
  return known != sounds_.end() && (!known->second.decoding.valid() || finish(known));
}

// The budget may let go of the sound as it counts it, so nothing here touches the sound after that.
bool SoundStore::finish(Sounds::iterator known) {
  const auto& [kind, file] = known->first;
  Sound& sound = known->second;
  try {
    DeviceSound decoded = workers_.finish(sound.decoding);
    sound.wav = std::move(decoded.wav);
    handOver(kind, sound);
    if (!decoded.leftOut.empty()) failures_.note(file, "sound " + file + ": it plays without " + decoded.leftOut);
    budget_.hold(&sound, sound.wav.size(), [this, key = known->first] { return letGo(key); });
  } catch (const std::exception& error) {
    forget(known, error);
    return !failedForNow(error);
  }
  return true;
}

// A sound that cannot be loaded keeps no bytes. One that the machine failed at is forgotten, and started again when it
// is next asked for; one that its file refuses is kept, and not tried again.
void SoundStore::forget(Sounds::iterator known, const std::exception& error) {
  Sound& sound = known->second;
  if (failures_.refuses(known->first.second, error)) {
    sound = {};
    budget_.hold(&sound, 0, {});
  } else {
    budget_.release(&sound);
    sounds_.erase(known);
  }
}

bool SoundStore::letGo(const Key& key) {
  const auto known = sounds_.find(key);
  Sound& sound = known->second;
  if (kept_(key.first, key.second, sound)) return false;
  if (sound.decoding.valid() && !workers_.drop(sound.decoding)) return false;  // counted until it is collected
  sounds_.erase(known);
  return true;
}

void SoundStore::dropWaiting(Kind kind, const std::string& file) {
  const auto known = sounds_.find({kind, file});
  if (known != sounds_.end() && known->second.decoding.valid() && workers_.drop(known->second.decoding)) drop(known);
}

void SoundStore::dropUnneeded() {
  for (auto known = sounds_.begin(); known != sounds_.end();) {
    Sound& sound = known->second;
    const auto next = std::next(known);
    if (sound.decoding.valid() && !budget_.needed(&sound) && !kept_(known->first.first, known->first.second, sound) &&
        workers_.drop(sound.decoding))
      drop(known);
    known = next;
  }
}

void SoundStore::drop(Sounds::iterator known) {
  budget_.release(&known->second);
  sounds_.erase(known);
}

}  // namespace book
