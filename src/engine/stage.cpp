/*
 * Advances the scenes and swaps them between frames' work. A call to present just stores the
 * request; runFrame first advances the outgoing and the running scene and then brings the request
 * on, so a scene that presents its successor from a callback is not destroyed in the middle of its
 * own advance. The frame that describe fills in shows the state after that.
 */
#include "engine/stage.h"

#include <algorithm>
#include <utility>

namespace book {

void Stage::present(std::unique_ptr<Scene> scene, Transition transition) {
  const bool replacesAnother = requested_ != nullptr;
  requested_ = std::move(scene);
  requestedTransition_ = transition;
  if (onRequest) onRequest(replacesAnother);
}

void Stage::pause() {
  touches_.cancelAll();
  paused_ = true;
  clockStopped_ = true;
}

void Stage::runFrame(Seconds delta) {
  ended_ = quitRequested_;
  if (ended_ || paused_) return;
  if (std::exchange(clockStopped_, false)) delta = 0;

  if (outgoing_) advanceOutgoing(delta);
  if (running_) running_->advance(delta);
  if (requested_) bringOnRequested();
}

void Stage::advanceOutgoing(Seconds delta) {
  // However long the frame, the outgoing scene lives only to the end of the transition.
  outgoing_->advance(std::min(delta, transition_.duration - transitionElapsed_));
  transitionElapsed_ += delta;
  if (reached(transitionElapsed_, transition_.duration)) outgoing_.reset();
}

void Stage::bringOnRequested() {
  // Touches hold plain pointers into the running scene, so they must go before it is replaced.
  touches_.cancelAll();
  // The move empties requested_, so a request comes on once. A scene still outgoing is destroyed
  // here, and the very first scene leaves outgoing_ null and so plays no transition.
  outgoing_ = std::exchange(running_, std::move(requested_));
  transition_ = requestedTransition_;
  transitionElapsed_ = 0;
  if (transition_.duration <= 0) outgoing_.reset();
  if (onEntrance) onEntrance(*running_, transition_);
}

void Stage::describe(Frame& frame) const {
  frame.draws.clear();
  frame.outgoing.clear();
  if (running_) running_->listDraws(frame.draws);
  if (outgoing_) outgoing_->listDraws(frame.outgoing);
  frame.transition = outgoing_ ? transition_.kind : TransitionKind::none;
  // While outgoing_ is set the duration is above 0 and not yet reached, so the division is valid
  // and the result stays below 1.
  frame.progress = outgoing_ ? transitionElapsed_ / transition_.duration : 0;
}

void Stage::press(FingerId finger, Vec2 point) {
  touches_.cancel(finger);  // its lift was lost
  if (running_ && !outgoing_ && !paused_ && designArea.contains(point)) touches_.press(finger, point, *running_);
}

}  // namespace book
