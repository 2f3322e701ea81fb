#pragma once

#include <filesystem>

#include "blocks/page.h"
#include "engine/application.h"
#include "platform/files/settings_store.h"
#include "platform/media.h"
#include "platform/pictures/painter.h"
#include "rehearse/event.h"

namespace book {

// The real screens, engine and asset loading on a stepped clock, with no display and no sound device.
// It stands between the pages and their audio and settings, and reports what passes.
class Rehearsal final : private Audio, private Settings {
 public:
  static constexpr Seconds frameTime = 1.0 / 60;

  Rehearsal(AssetFolder assets, std::optional<std::filesystem::path> settingsFile, Log& log, EventSink sink,
            std::size_t keptBytes = keptMemory);

  // Runs the frame in which the screen comes on stage; it takes no time.
  void open(SceneFactory screen);
  void wait(Seconds duration);
  void runFrame(Seconds duration);

  Stage& stage() { return stage_; }
  Application& application() { return *application_; }
  Seconds now() const { return now_; }
  const Budget& budget() const { return media_.budget; }
  const Workers& workers() const { return media_.workers; }

  Frame frame();
  SDL_Surface& paint();  // the current frame at the design size, valid until the next call

 private:
  void report(std::string kind, std::vector<Event::Field> fields = {});

  void playMusic(const std::string& file, bool loop) override;
  void setMusicVolume(double volume) override;
  void stopMusic() override;
  void preload(const std::string& file) override;
  void playEffect(const std::string& file, bool loop) override;
  void setEffectsVolume(double volume) override;
  void stopEffects() override;
  int read(const std::string& key) const override { return settings_.read(key); }
  void write(const std::string& key, int value) override;

  // Sounds are really loaded, so that a bad file shows, but they play into nothing.
  struct Unheard {
    Unheard();
  };

  EventSink sink_;
  Unheard unheard_;  // before the mixer opens its device
  Media media_;
  SettingsStore settings_;
  SurfaceHandle canvas_;
  RendererHandle renderer_;
  Painter painter_;
  Stage stage_;
  ServicesScope services_{{stage_, media_.pictures, *this, *this}};
  std::unique_ptr<Application> application_;
  Seconds now_ = 0;
};

}  // namespace book
