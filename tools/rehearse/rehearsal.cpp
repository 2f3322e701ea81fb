#include "rehearse/rehearsal.h"

#include <cmath>

#include "engine/application.h"

namespace book {
namespace {

// Sounds are really loaded, so that a bad file shows, but they play into nothing.
Mixer unheardMixer(const AssetFolder& assets, Budget& budget, Workers& workers, Log& log) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody here would read the quit event of an interrupt
  return {assets, budget, workers, log};
}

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

Rehearsal::Rehearsal(AssetFolder assets, std::optional<std::filesystem::path> settingsFile, Log& log, EventSink sink,
                     std::size_t keptBytes)
    : sink_(std::move(sink)),
      assets_(std::move(assets)),
      budget_(keptBytes),
      workers_(log),
      font_(assets_, everyText()),
      pictures_(assets_, budget_, workers_, log),
      mixer_(unheardMixer(assets_, budget_, workers_, log)),
      settings_(std::move(settingsFile), log),
      canvas_(makeCanvas()),
      renderer_(required(SDL_CreateSoftwareRenderer(canvas_.get()), "no renderer")),
      painter_(*renderer_, pictures_, font_, log),
      application_(startApplication(log)) {
  stage_.onEntrance = [this](const Scene& scene, Transition transition) {
    budget_.enter(stage_.transitionPlays());
    report("screen",
           {{"name", scene.name()}, {"transition", nameOf(transition.kind)}, {"duration", transition.duration}});
  };
  // As the shell does.
  stage_.onRequest = [this](bool replacesAnother) {
    budget_.request(replacesAnother);
    if (!replacesAnother) return;
    pictures_.dropUnneeded();
    mixer_.dropUnneeded();
  };
}

void Rehearsal::open(SceneFactory screen) {
  stage_.present(screen());
  runFrame(0);
}

void Rehearsal::wait(Seconds duration) {
  for (auto frames = std::llround(duration * 60); frames > 0 && !stage_.ended(); --frames) runFrame(frameTime);
}

void Rehearsal::runFrame(Seconds duration) {
  if (stage_.ended()) return;
  now_ += duration;
  stage_.runFrame(duration);
  if (!stage_.transitionPlays()) budget_.transitionEnded();
  pictures_.finishLoading();
  if (stage_.ended()) report("quit");
}

Frame Rehearsal::frame() {
  pictures_.finishLoading();
  Frame frame;
  stage_.describe(frame);
  return frame;
}

SDL_Surface& Rehearsal::paint() {
  painter_.paint(frame(), {designSize, designSize});
  SDL_RenderFlush(renderer_.get());
  return *canvas_;
}

void Rehearsal::report(std::string kind, std::vector<Event::Field> fields) {
  sink_({now_, std::move(kind), std::move(fields)});
}

void Rehearsal::playMusic(const std::string& file, bool loop) {
  report("music", {{"file", file}, {"loop", loop}});
  mixer_.playMusic(file, loop);
}

void Rehearsal::setMusicVolume(double volume) {
  report("music-volume", {{"value", volume}});
  mixer_.setMusicVolume(volume);
}

void Rehearsal::stopMusic() {
  report("stop-music");
  mixer_.stopMusic();
}

void Rehearsal::preload(const std::string& file) {
  report("preload", {{"file", file}});
  mixer_.preload(file);
}

void Rehearsal::playEffect(const std::string& file, bool loop) {
  report("effect", {{"file", file}, {"loop", loop}});
  mixer_.playEffect(file, loop);
}

void Rehearsal::setEffectsVolume(double volume) {
  report("effects-volume", {{"value", volume}});
  mixer_.setEffectsVolume(volume);
}

void Rehearsal::stopEffects() {
  report("stop-effects");
  mixer_.stopEffects();
}

void Rehearsal::write(const std::string& key, int value) {
  report("setting", {{"key", key}, {"value", static_cast<double>(value)}});
  settings_.write(key, value);
}

}  // namespace book
