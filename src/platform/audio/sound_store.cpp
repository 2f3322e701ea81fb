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
  Sounds& sounds = of(kind);
  auto known = sounds.end();
  try {
    bool isNew = false;
    std::tie(known, isNew) = sounds.try_emplace(file);
    if (isNew) {
      Sound& sound = known->second;
      budget_.hold(&sound, deviceSoundSize(longest(kind)), [this, kind, file] { return letGo(kind, file); });
      sound.decoding =
          workers_.add([&assets = assets_, file, kind] { return deviceSound(assets.read(file), longest(kind)); });
    }
    budget_.use(&known->second);
  } catch (const std::exception& error) {
    if (known != sounds.end()) {
      forget(kind, known, error);
    } else {
      failures_.refuses(file, error);
    }
  }
}

SoundStore::Sound* SoundStore::find(Kind kind, const std::string& file) {
  const auto known = of(kind).find(file);
  return known != of(kind).end() ? &known->second : nullptr;
}

void SoundStore::decodeHere(Kind kind, const std::string& file) {
  Sound* sound = find(kind, file);
  if (sound == nullptr || !sound->decoding.valid()) return;
  workers_.runHere(sound->decoding);
  sound->decoding.result.wait();
}

// Found again by name: counting one may make the budget let go of another. Where there is no room to list them, they
// are collected in a later frame.
void SoundStore::collectReady() {
  for (const Kind kind : {Kind::tune, Kind::effect}) {
    std::vector<std::string> ready;
    try {
      for (const auto& [file, sound] : of(kind)) {
        if (sound.decoding.valid() && sound.decoding.ready()) ready.push_back(file);
      }
    } catch (const std::bad_alloc&) {
      continue;
    }
    for (const std::string& file : ready) {
      if (const auto known = of(kind).find(file); known != of(kind).end()) finish(kind, known);
    }
  }
}

bool SoundStore::finish(Kind kind, const std::string& file) {
  const auto known = of(kind).find(file);
  return known != of(kind).end() && (!known->second.decoding.valid() || finish(kind, known));
}

// The budget may let go of the sound as it counts it, so nothing here touches the sound after that.
bool SoundStore::finish(Kind kind, Sounds::iterator known) {
  const std::string& file = known->first;
  Sound& sound = known->second;
  try {
    DeviceSound decoded = workers_.finish(sound.decoding);
    sound.wav = std::move(decoded.wav);
    handOver(kind, sound);
    if (!decoded.leftOut.empty()) failures_.note(file, "sound " + file + ": it plays without " + decoded.leftOut);
    budget_.hold(&sound, sound.wav.size(), [this, kind, file] { return letGo(kind, file); });
  } catch (const std::exception& error) {
    forget(kind, known, error);
    return !failedForNow(error);
  }
  return true;
}

// A sound that cannot be loaded keeps no bytes. One that the machine failed at is forgotten, and started again when it
// is next asked for; one that its file refuses is kept, and not tried again.
void SoundStore::forget(Kind kind, Sounds::iterator known, const std::exception& error) {
  Sound& sound = known->second;
  if (failures_.refuses(known->first, error)) {
    sound = {};
    budget_.hold(&sound, 0, {});
  } else {
    drop(kind, known);
  }
}

bool SoundStore::letGo(Kind kind, const std::string& file) {
  const auto known = of(kind).find(file);
  Sound& sound = known->second;
  if (kept_(kind, file, sound)) return false;
  if (sound.decoding.valid() && !workers_.drop(sound.decoding)) return false;  // counted until it is collected
  of(kind).erase(known);
  return true;
}

void SoundStore::dropWaiting(Kind kind, const std::string& file) {
  const auto known = of(kind).find(file);
  if (known != of(kind).end() && known->second.decoding.valid() && workers_.drop(known->second.decoding))
    drop(kind, known);
}

void SoundStore::dropUnneeded() {
  for (const Kind kind : {Kind::tune, Kind::effect}) {
    for (auto known = of(kind).begin(); known != of(kind).end();) {
      Sound& sound = known->second;
      const auto next = std::next(known);
      if (sound.decoding.valid() && !budget_.needed(&sound) && !kept_(kind, known->first, sound) &&
          workers_.drop(sound.decoding))
        drop(kind, known);
      known = next;
    }
  }
}

void SoundStore::drop(Kind kind, Sounds::iterator known) {
  budget_.release(&known->second);
  of(kind).erase(known);
}

}  // namespace book
