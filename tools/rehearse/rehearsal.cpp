/*
 * Steps the application on a clock that moves only in runFrame, which advances now_, then the
 * stage, then the media. Audio calls and setting writes that reach the private overrides are first
 * reported to the sink, stamped with now_, and then passed on to the mixer or the settings store.
 * Pictures of the stage are made on demand: paint draws what frame describes.
 */
#include "rehearse/rehearsal.h"

#include <cmath>

#include "engine/application.h"

namespace book {
namespace {

SDL_Surface* makeCanvas() {
  return required(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(designSize.width),
                                                 static_cast<int>(designSize.height), 32, SDL_PIXELFORMAT_RGB888),
                  "no canvas");
}

std::string nameOf(TransitionKind kind) {
  switch (kind) {
    case TransitionKind::crossFade:
      return "cross-fade";
    case TransitionKind::pageTurn:
      return "page-turn";
    case TransitionKind::zoomFlip:
      return "zoom-flip";
    case TransitionKind::none:
      break;
  }
  return "none";
}

}  // namespace

Rehearsal::Unheard::Unheard() {
  // The override priority wins over an audio driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody here would read the quit event of an interrupt
}

// Members are built in the order in which the class declares them, and destroyed in reverse:
// canvas_ must stay declared before renderer_, which draws into its pixels.
Rehearsal::Rehearsal(AssetFolder assets, std::optional<std::filesystem::path> settingsFile, Log& log, EventSink sink,
                     std::size_t keptBytes)
    : sink_(std::move(sink)),
      media_(std::move(assets), log, keptBytes),
      settings_(std::move(settingsFile), log),
      canvas_(makeCanvas()),
      renderer_(required(SDL_CreateSoftwareRenderer(canvas_.get()), "no renderer")),
      painter_(*renderer_, media_.pictures, media_.font, log),
      application_(startApplication(log)) {
  // The callback captures this, so it may run only while the object lives at the same address.
  media_.follow(stage_, [this](const Scene& scene, Transition transition) {
    report("screen",
           {{"name", scene.name()}, {"transition", nameOf(transition.kind)}, {"duration", transition.duration}});
  });
}

void Rehearsal::open(SceneFactory screen) {
  stage_.present(screen());
  runFrame(0);
}

void Rehearsal::wait(Seconds duration) {
  // Rounds to whole frames, so the clock may move by a little more or less than asked: 0.1 s runs
  // 6 frames, 0.01 s runs 1 and 0.005 s none.
  for (auto frames = std::llround(duration * 60); frames > 0 && !stage_.ended(); --frames) runFrame(frameTime);
}

void Rehearsal::runFrame(Seconds duration) {
  // Also keeps a later call from reporting quit again.
  if (stage_.ended()) return;
  // Moved first, so events raised during the frame carry the time at its end.
  now_ += duration;
  stage_.runFrame(duration);
  media_.frameRan(stage_, true);
  if (stage_.ended()) report("quit");
}

Frame Rehearsal::frame() {
  // Loading is finished first, so that the frame does not depend on how far it had got.
  media_.pictures.finishLoading();
  Frame frame;
  stage_.describe(frame);
  return frame;
}

SDL_Surface& Rehearsal::paint() {
  painter_.paint(frame(), {designSize, designSize});
  // SDL may batch drawing commands; without the flush the canvas could still hold older pixels.
  SDL_RenderFlush(renderer_.get());
  return *canvas_;
}

void Rehearsal::report(std::string kind, std::vector<Event::Field> fields) {
  sink_({now_, std::move(kind), std::move(fields)});
}

void Rehearsal::playMusic(const std::string& file, bool loop) {
  report("music", {{"file", file}, {"loop", loop}});
  media_.mixer.playMusic(file, loop);
}

void Rehearsal::setMusicVolume(double volume) {
  report("music-volume", {{"value", volume}});
  media_.mixer.setMusicVolume(volume);
}

void Rehearsal::stopMusic() {
  report("stop-music");
  media_.mixer.stopMusic();
}

void Rehearsal::preload(const std::string& file) {
  report("preload", {{"file", file}});
  media_.mixer.preload(file);
}

void Rehearsal::playEffect(const std::string& file, bool loop) {
  report("effect", {{"file", file}, {"loop", loop}});
  media_.mixer.playEffect(file, loop);
}

void Rehearsal::setEffectsVolume(double volume) {
  report("effects-volume", {{"value", volume}});
  media_.mixer.setEffectsVolume(volume);
}

void Rehearsal::stopEffects() {
  report("stop-effects");
  media_.mixer.stopEffects();
}

void Rehearsal::write(const std::string& key, int value) {
  // A field holds a string, a double or a bool, so the int goes in as a double; it still prints
  // whole, 3 as 3.
  report("setting", {{"key", key}, {"value", static_cast<double>(value)}});
  settings_.write(key, value);
}

}  // namespace book
