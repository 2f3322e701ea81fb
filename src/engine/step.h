// Steps change a node over time. Angles are in degrees, positive clockwise.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/seconds.h"

namespace book {

class Node;

// An immutable description. All progress lives in the playback that `begin` returns, so one step can stand
// in several places, and each of them starts from the node's state at that moment.
class Step {
 public:
  // Puts the node into its state at a time since the step began. The last call passes the duration itself.
  using Playback = std::function<void(Seconds)>;
  using Begin = std::function<Playback(Node&)>;

  Step(Seconds duration, Begin begin) : duration_(duration), begin_(std::move(begin)) {}

  Seconds duration() const { return duration_; }
  Playback begin(Node& node) const { return begin_(node); }

 private:
  Seconds duration_;
  Begin begin_;
};

// One run of a step on a node.
class RunningStep {
 public:
  RunningStep(const Step& step, Node& node) : duration_(step.duration()), playback_(step.begin(node)) {}

  // Once its time is up the step is brought to its exact end, and later calls do nothing.
  void seek(Seconds elapsed);
  void advance(Seconds delta) { seek(elapsed_ + delta); }
  bool finished() const { return finished_; }

 private:
  Seconds duration_;
  Step::Playback playback_;
  Seconds elapsed_ = 0;
  bool finished_ = false;
};

Step delay(Seconds duration);
Step fadeIn(Seconds duration);
Step fadeOut(Seconds duration);
Step moveTo(Vec2 target, Seconds duration);
Step jumpTo(Vec2 target, Seconds duration, double height, int jumps);
Step bezierTo(Vec2 target, Vec2 control1, Vec2 control2, Seconds duration);
Step turnBy(double angle, Seconds duration);
Step turnTo(double angle, Seconds duration);  // the short way round
Step scaleTo(double scale, Seconds duration);
Step blink(int blinks, Seconds duration);  // hidden for the first half of each blink
Step flip();                               // mirrors the picture left to right, for good
Step call(std::function<void()> callback);

// One cycle through the files, which are loaded now. The last one stays.
Step animation(std::initializer_list<std::string> files, Seconds perFrame);

Step sequence(std::vector<Step> steps);
Step together(std::vector<Step> steps);  // lasts as long as the longest
Step repeat(Step step, int times);
Step forever(Step step);

// Easings keep a step's duration and bend its progress.
Step easeIn(double rate, Step step);
Step sineEaseIn(Step step);
Step exponentialEaseIn(Step step);  // stops 0.1 % short of the end
Step exponentialEaseOut(Step step);
Step bounceEaseOut(Step step);

}  // namespace book
