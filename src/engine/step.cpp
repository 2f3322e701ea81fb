// The steps that act on a node directly.
#include "engine/step.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/services.h"

namespace book {
namespace {

// `begin` reads the node's starting state and returns a function of progress, 0 to 1.
template <class Begin>
Step tween(Seconds duration, Begin begin) {
  // The inner `begin` runs when the step starts on a node, not when the step is built, so captured
  // starting values are those of that moment. A duration of 0 shows the end state at once instead
  // of dividing by 0.
  return {duration, [duration, begin](Node& node) -> Step::Playback {
            return [duration, show = begin(node)](Seconds elapsed) { show(duration > 0 ? elapsed / duration : 1); };
          }};
}

// The slack lifts a value a hair below a whole number: 2.99999999 gives 3. The fractional part is
// then a tiny negative number rather than almost 1.
int wholePart(double value) { return static_cast<int>(std::floor(value + roundingSlack)); }
double fractionalPart(double value) { return value - wholePart(value); }

Step fadeTo(int target, Seconds duration) {
  return tween(duration, [target](Node& node) {
    return [&node, from = node.opacity, target](double p) { node.opacity = wholePart(std::lerp(from, target, p)); };
  });
}

double shortWay(double angle) {
  if (angle > 180) return angle - 360;
  if (angle < -180) return angle + 360;
  return angle;
}

}  // namespace

void RunningStep::seek(Seconds elapsed) {
  if (finished_) return;
  elapsed_ = elapsed;
  finished_ = reached(elapsed, duration_);
  // A step may finish up to roundingSlack early, and the next one in a chain is then sought at a
  // time just below 0, which is raised to 0 here.
  playback_(finished_ ? duration_ : std::max(elapsed, 0.0));
}

Step delay(Seconds duration) {
  return {duration, [](Node&) { return [](Seconds) {}; }};
}

Step fadeIn(Seconds duration) { return fadeTo(opaque, duration); }

Step fadeOut(Seconds duration) { return fadeTo(0, duration); }

// With no jumps the hop term is 0 and a straight line remains.
Step moveTo(Vec2 target, Seconds duration) { return jumpTo(target, duration, 0, 0); }

Step jumpTo(Vec2 target, Seconds duration, double height, int jumps) {
  return tween(duration, [=](Node& node) {
    return [=, &node, from = node.position](double p) {
      // Each jump is a parabola that peaks at `height` halfway. With 2 jumps, p = 0.25 gives hop
      // 0.5 and the full height; p = 1 gives hop 0, so the node lands on the target.
      const double hop = fractionalPart(p * jumps);
      node.position = lerp(from, target, p) + Vec2{0, 4 * height * hop * (1 - hop)};
    };
  });
}

Step bezierTo(Vec2 target, Vec2 control1, Vec2 control2, Seconds duration) {
  return tween(duration, [=](Node& node) {
    // A cubic Bézier curve: the control points are positions in the same coordinates as the
    // target, not offsets from the start.
    return [=, &node, from = node.position](double p) {
      const double q = 1 - p;
      node.position =
          from * (q * q * q) + control1 * (3 * p * q * q) + control2 * (3 * p * p * q) + target * (p * p * p);
    };
  });
}

Step turnBy(double angle, Seconds duration) {
  return tween(duration, [angle](Node& node) {
    return [&node, from = node.rotation, angle](double p) { node.rotation = from + angle * p; };
  });
}

Step turnTo(double angle, Seconds duration) {
  return {duration, [=](Node& node) {
            // The remainder lies between -360 and 360, so for a target within 180 either way one
            // correction in shortWay is enough. From 350 to 10 the difference is -340, which
            // becomes a turn of +20 and ends at 370.
            node.rotation = std::fmod(node.rotation, 360);
            return turnBy(shortWay(angle - node.rotation), duration).begin(node);
          }};
}

Step scaleTo(double scale, Seconds duration) {
  return tween(duration, [scale](Node& node) {
    return [&node, from = node.scale, scale](double p) { node.scale = std::lerp(from, scale, p); };
  });
}

Step blink(int blinks, Seconds duration) {
  return tween(duration, [blinks](Node& node) {
    return [&node, wasVisible = node.visible, blinks](double p) {
      // The end restores the visibility found at the start. The slack keeps the exact middle of a
      // blink hidden despite rounding.
      node.visible = p >= 1 ? wasVisible : fractionalPart(p * blinks) > 0.5 + roundingSlack;
    };
  });
}

Step flip() {
  return {0, [](Node& node) { return [&node](Seconds) { node.mirrored = true; }; }};
}

Step call(std::function<void()> callback) {
  // With no duration, the first seek finishes the run, so the callback is called once per run.
  return {0, [callback = std::move(callback)](Node&) { return [callback](Seconds) { callback(); }; }};
}

Step animation(std::initializer_list<std::string> files, Seconds perFrame) {
  std::vector<const Image*> frames;
  // Loading needs an installed ServicesScope. The step keeps bare pointers, so the Pictures object
  // must outlive it.
  for (const std::string& file : files) frames.push_back(&services().pictures.load(file));
  const int count = static_cast<int>(frames.size());
  return tween(count * perFrame, [frames, count](Node& node) {
    return [&node, frames, count](double p) {
      // Progress 1 gives `count`, one past the end, and the clamp holds it on the last picture.
      node.show(*frames.at(static_cast<std::size_t>(std::clamp(wholePart(p * count), 0, count - 1))));
    };
  });
}

}  // namespace book
