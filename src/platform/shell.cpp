/*
 * Turns SDL's events into touches on the stage and calls to the application's hooks, and drives
 * the frames. Each turn of the loop drains the event queue, advances the stage, lets the media
 * follow, and paints only if the stage still runs and its description differs from what the window
 * shows.
 */
#include "platform/shell.h"

#include "engine/application.h"
#include "platform/frame_clock.h"

namespace book {
namespace {

// Stands where a finger's own id goes, so the stage handles the mouse as one more finger.
constexpr FingerId mouse = -1;
constexpr Seconds longestFrame = 2;

}  // namespace

Shell::Shell(AssetFolder assets, std::optional<std::filesystem::path> settingsFile, Log& log)
    : media_(std::move(assets), log),
      window_(media_.pictures, media_.font, log),
      settings_(std::move(settingsFile), log),
      application_(startApplication(log)) {
  // The callback only raises a flag; the loop acts on it once the frame has run.
  media_.follow(stage_, [this](const Scene&, Transition) { sceneIsNew_ = true; });
  if (!application_->onLaunch(window_)) throw std::runtime_error("the application did not launch");
}

void Shell::run() {
  FrameClock clock;
  while (!stage_.ended()) {
    // With null, SDL leaves the event in the queue, so the poll that follows still finds it.
    if (stage_.paused()) SDL_WaitEvent(nullptr);
    handleEvents();
    runFrame(clock.lap());
    // The wait for a new page's pictures is not charged to that page's clock.
    if (std::exchange(sceneIsNew_, false)) clock.restart();
    window_.workAhead();
    clock.waitForNextFrame(window_.frameInterval());
  }
}

void Shell::handleEvents() {
  window_.askUntilShown();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

bool Shell::runFrame(Seconds delta) {
  // A stall is a trip to the background. Counted in full, it would have every missed sentence spoken at once.
  if (delta > longestFrame && !stage_.paused()) {
    application_->onBackground();
    application_->onForeground();
  }
  stage_.runFrame(delta);
  media_.frameRan(stage_);
  // Asked after the stage has run, since that step may itself pause or end it.
  if (stage_.paused() || stage_.ended()) return false;
  stage_.describe(frame_);
  return window_.show(frame_);
}

void Shell::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      stage_.quit();
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) stage_.press(mouse, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion arrives with no button held too, so the stage gets drags without a press.
      stage_.drag(mouse, mouseAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage_.lift(mouse);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger);
      break;
    default:
      break;
  }
}

void Shell::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      application_->onBackground();
      media_.mixer.pause();  // so that narration and pictures stay in step
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised. Maximising one that was never minimised lands
    // here too, with no onBackground before it.
    case SDL_WINDOWEVENT_MAXIMIZED:
      application_->onForeground();
      media_.mixer.resume();
      window_.invalidate();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_.invalidate();
      break;
    default:
      break;
  }
}

void Shell::handleFinger(const SDL_TouchFingerEvent& event) {
  const Size size = window_.size();
  // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide becomes
  // 400, the unit that mouse events use.
  const Vec2 point = window_.toDesign({event.x * size.width, event.y * size.height});
  if (event.type == SDL_FINGERDOWN) stage_.press(event.fingerId, point);
  if (event.type == SDL_FINGERMOTION) stage_.drag(event.fingerId, point);
  if (event.type == SDL_FINGERUP) stage_.lift(event.fingerId);
}

}  // namespace book
