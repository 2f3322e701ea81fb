/*
 * Passes the stage's entrances, requests and frames on to the budget, the pictures and the mixer,
 * which thereby share one view of what is needed.
 */
#include "platform/media.h"

#include "engine/application.h"

namespace book {

// The folder is moved into `assets`, so whatever is built after it reads `assets` and not the
// emptied parameter.
Media::Media(AssetFolder folder, Log& log, std::size_t keptBytes)
    : assets(std::move(folder)),
      budget(keptBytes),
      workers(log),
      font(assets, everyText()),
      pictures(assets, budget, workers, log),
      mixer(assets, budget, workers, log) {}

void Media::follow(Stage& stage, std::function<void(const Scene&, Transition)> entered) {
  stage.onEntrance = [this, &stage, entered = std::move(entered)](const Scene& scene, Transition transition) {
    // The budget counts the entrance before the host's callback runs.
    budget.enter(stage.transitionPlays());
    if (entered) entered(scene, transition);
  };
  stage.onRequest = [this](bool replacesAnother) {
    budget.request(replacesAnother);
    if (!replacesAnother) return;
    pictures.dropUnneeded();
    mixer.dropUnneeded();
  };
}

void Media::frameRan(const Stage& stage, bool steppedClock) {
  if (!stage.transitionPlays()) budget.transitionEnded();
  mixer.startReadyTune(steppedClock);
  if (!stage.paused() && !stage.ended()) pictures.finishLoading();
}

}  // namespace book
