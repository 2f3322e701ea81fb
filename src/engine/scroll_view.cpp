/*
 * Turns a finger's vertical movement into a scroll offset and lets the content glide on after the
 * lift. A drag moves the content at once and adds the distance to unmeasured_; onFrame turns that
 * sum into a smoothed speed, which glide then uses up. Drags and glides go through setOffset and
 * stay in range, while scrollTo runs a step on the content directly.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace book {
namespace {

constexpr double dragThreshold = 6;  // a trembling finger is still a tap
constexpr double fastestGlide = 2000;
constexpr double slowestGlide = 12;
constexpr Seconds speedMemory = 0.05;  // a finger that rests a few times this long before it lifts flings nothing
constexpr Seconds glideDecay = 0.2;
constexpr Seconds typicalFrame = 1.0 / 60;

// The lower limit wins where content is smaller than the window.
double withinRange(double offset, double window, double content) {
  // A window of 800 over content of 2000 allows -1200 to 0; over content of 500 the result is 300
  // for any offset, which holds the content's top edge at the window's top.
  return std::max(window - content, std::min(offset, 0.0));
}

}  // namespace

ScrollView::ScrollView(Size window, std::unique_ptr<Node> content, Size contentSize)
    : content_(add(std::move(content))), contentSize_(contentSize) {
  size = window;
}

void ScrollView::setOffset(Vec2 offset) {
  content_.position = {withinRange(offset.x, size.width, contentSize_.width),
                       withinRange(offset.y, size.height, contentSize_.height)};
}

void ScrollView::scrollTo(Vec2 offset, Seconds duration) { content_.run(moveTo(offset, duration)); }

TouchTarget::Claim ScrollView::press(Vec2 point) {
  if (!covers(point)) return Claim::none;
  // This also ends a glide, but steps started by scrollTo run on until a drag passes the
  // threshold.
  motion_ = Motion::touched;
  finger_ = toLocal(point);
  unmeasured_ = 0;
  speed_ = 0;
  return Claim::shared;
}

void ScrollView::drag(Vec2 point) {
  const Vec2 moved = toLocal(point) - finger_;
  // finger_ stays at the press point until the threshold is passed, so small movements add up and
  // the first real drag catches up the whole distance.
  if (motion_ == Motion::touched && length(moved) < dragThreshold) return;
  motion_ = Motion::dragged;
  finger_ = toLocal(point);
  unmeasured_ += moved.y;
  content_.stopSteps();
  scrollBy(moved.y);
}

void ScrollView::lift() {
  // Movement since the last frame has no measured time of its own, so one typical frame is
  // assumed.
  if (unmeasured_ != 0) measureSpeed(typicalFrame);
  motion_ = motion_ == Motion::dragged ? Motion::gliding : Motion::still;
}

void ScrollView::onFrame(Seconds delta) {
  // This runs for a resting finger too: with nothing moved, the remembered speed fades.
  if (motion_ == Motion::dragged && delta > 0) measureSpeed(delta);
  if (motion_ == Motion::gliding) glide(delta);
}

void ScrollView::measureSpeed(Seconds delta) {
  const double latest = std::exchange(unmeasured_, 0) / delta;
  if (latest * speed_ < 0) speed_ = 0;  // the finger turned round
  // At 1/60 s a frame the old speed keeps a weight of exp(-1/3), about 72 %.
  speed_ = std::clamp(std::lerp(latest, speed_, std::exp(-delta / speedMemory)), -fastestGlide, fastestGlide);
}

void ScrollView::glide(Seconds delta) {
  if (std::abs(speed_) < slowestGlide) {
    motion_ = Motion::still;
    return;
  }
  const double slower = speed_ * std::exp(-delta / glideDecay);
  // This is the exact distance covered while the speed decays, so the glide's length hardly
  // depends on the frame rate: from 2000 it is about 400 units.
  scrollBy((speed_ - slower) * glideDecay);
  speed_ = slower;
}

}  // namespace book
