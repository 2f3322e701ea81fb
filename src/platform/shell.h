#pragma once

#include "engine/stage.h"
#include "platform/files/settings_store.h"
#include "platform/media.h"
#include "platform/window/window.h"

namespace book {

// Runs the application on a desktop: the mouse and fingers are touches, minimising is going to the
// background, and closing the window quits.
class Shell {
 public:
  // Calls the start hook and launches the application. Throws when it cannot run.
  Shell(AssetFolder assets, std::optional<std::filesystem::path> settingsFile, Log& log);

  // Returns when the application has quit.
  void run();

  // One turn of `run`, for those who bring their own clock. Tells whether the window was painted.
  void handleEvents();
  bool runFrame(Seconds delta);

  const Budget& budget() const { return media_.budget; }

 private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  Vec2 mouseAt(int x, int y) const { return window_.toDesign({x + 0.5, y + 0.5}); }

  Media media_;
  Window window_;
  SettingsStore settings_;
  Stage stage_;
  ServicesScope services_{{stage_, media_.pictures, media_.mixer, settings_}};
  std::unique_ptr<Application> application_;
  Frame frame_;
  bool sceneIsNew_ = false;
};

}  // namespace book
