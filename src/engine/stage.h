// Scene control: which scene runs, how the next one comes on, and who gets the touches.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/node.h"
#include "engine/touch.h"

namespace book {

class Scene final : public Node {
 public:
  explicit Scene(std::string_view name) : name_(name) { size = designSize; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

struct Transition {
  TransitionKind kind = TransitionKind::none;
  Seconds duration = 0;
};

constexpr Transition crossFade(Seconds duration) { return {TransitionKind::crossFade, duration}; }
constexpr Transition pageTurn(Seconds duration) { return {TransitionKind::pageTurn, duration}; }
constexpr Transition zoomFlip(Seconds duration) { return {TransitionKind::zoomFlip, duration}; }

class Stage {
 public:
  // Told whenever a scene comes on stage.
  std::function<void(const Scene&, Transition)> onEntrance;
  // Told whenever a scene is presented, and whether it takes the place of one that never came on.
  std::function<void(bool replacesAnother)> onRequest;

  // The scene comes on once the timers and steps of a frame have advanced. Until then a later request
  // takes its place; a transition that is still playing then is cut short.
  void present(std::unique_ptr<Scene> scene, Transition transition = {});

  // Takes effect at the start of the next frame.
  void quit() { quitRequested_ = true; }
  bool ended() const { return ended_; }

  // During a transition the outgoing scene is on stage too.
  bool transitionPlays() const { return outgoing_ != nullptr; }

  // While paused nothing advances or takes touches, and the first frame afterwards counts no time.
  void pause();
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }

  void runFrame(Seconds delta);

  // Fills in a frame, reusing its storage.
  void describe(Frame& frame) const;

  // A touch that begins outside the design space, or during a transition, is ignored to its end.
  void press(FingerId finger, Vec2 point);
  void drag(FingerId finger, Vec2 point) { touches_.drag(finger, point); }
  void lift(FingerId finger) { touches_.lift(finger); }

 private:
  void advanceOutgoing(Seconds delta);
  void bringOnRequested();

  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> outgoing_;  // only during a transition
  Transition transition_;
  Seconds transitionElapsed_ = 0;

  std::unique_ptr<Scene> requested_;
  Transition requestedTransition_;

  Touches touches_;
  bool paused_ = false;
  bool clockStopped_ = false;
  bool quitRequested_ = false;
  bool ended_ = false;
};

}  // namespace book
