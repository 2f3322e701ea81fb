// What pages need from the world outside. None of it reports failure: the platform deals with that.
#pragma once

#include <string>

#include "engine/frame.h"

namespace book {

class Stage;

class Pictures {
 public:
  virtual ~Pictures() = default;

  // The image stays where it is for as long as this object lives.
  virtual const Image& load(const std::string& file) = 0;
};

// One tune at a time and any number of effects. Each of the two volumes (0 to 1) also reaches what is
// already playing.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void setMusicVolume(double volume) = 0;
  virtual void stopMusic() = 0;

  virtual void preload(const std::string& file) = 0;
  virtual void playEffect(const std::string& file, bool loop) = 0;
  virtual void setEffectsVolume(double volume) = 0;
  virtual void stopEffects() = 0;
};

class Settings {
 public:
  virtual ~Settings() = default;

  virtual int read(const std::string& key) const = 0;  // 0 for a key never written
  virtual void write(const std::string& key, int value) = 0;
};

struct Services {
  Stage& stage;
  Pictures& pictures;
  Audio& audio;
  Settings& settings;
};

// Scene factories take no arguments, so pages find their services here. This is the program's only global.
const Services& services();

// Installs services for as long as it lives.
class ServicesScope {
 public:
  explicit ServicesScope(const Services& installed);
  ~ServicesScope();
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

 private:
  Services services_;
  const Services* outer_;
};

}  // namespace book
