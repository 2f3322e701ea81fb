/*
 * Bends the progress of a step without changing its duration. Each easing supplies a curve over
 * progress, and eased wraps the step's playback so that it receives the bent time instead of the
 * real one.
 */
#include <cmath>
#include <numbers>

#include "engine/step.h"

namespace book {
namespace {

template <class Curve>
Step eased(Step step, Curve curve) {
  const Seconds duration = step.duration();
  // A step without duration has no progress to bend, and dividing by it would fail.
  if (duration <= 0) return step;
  return {duration, [step = std::move(step), curve](Node& node) {
            return [playback = step.begin(node), duration = step.duration(), curve](Seconds elapsed) {
              playback(curve(elapsed / duration) * duration);
            };
          }};
}

// A fall and three bounces: four parabolas that touch 1.
double bounce(double p) {
  // The arcs are 1, 1, 0.5 and 0.25 wide, 2.75 together. At p = 1 the last one gives 0.125² +
  // 0.984375 = 1, exactly the end.
  const double time = p * 2.75;
  const auto arc = [time](double middle, double low) { return (time - middle) * (time - middle) + low; };
  if (time < 1) return arc(0, 0);
  if (time < 2) return arc(1.5, 0.75);
  if (time < 2.5) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

}  // namespace

Step easeIn(double rate, Step step) {
  return eased(std::move(step), [rate](double p) { return std::pow(p, rate); });
}

Step sineEaseIn(Step step) {
  return eased(std::move(step), [](double p) { return p >= 1 ? 1 : 1 - std::cos(p * std::numbers::pi / 2); });
}

Step exponentialEaseIn(Step step) {
  return eased(std::move(step), [](double p) { return p <= 0 ? 0 : std::exp2(10 * (p - 1)) - 0.001; });
}

Step exponentialEaseOut(Step step) {
  // Without the case for 1 the curve would end at 1 - 2^-10, about 0.999, and leave the step short
  // of its target.
  return eased(std::move(step), [](double p) { return p >= 1 ? 1 : 1 - std::exp2(-10 * p); });
}

Step bounceEaseOut(Step step) { return eased(std::move(step), bounce); }

}  // namespace book
