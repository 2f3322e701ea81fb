/*
 * Remembers which targets claimed a finger at its press and sends the later drags, lift or cancel
 * to those alone, wherever the finger goes. The followsFinger_ flag, set on a claim and cleared in
 * release, keeps a target out of a second finger's list.
 */
#include "engine/touch.h"

#include "engine/node.h"

namespace book {

void Touches::press(FingerId finger, Vec2 point, Node& scene) {
  std::vector<TouchTarget*> targets;
  scene.listTouchTargets(targets);
  // Targets are listed from bottom to top, so the walk goes backwards.
  for (auto topmost = targets.rbegin(); topmost != targets.rend(); ++topmost) {
    TouchTarget& target = **topmost;
    if (target.followsFinger_) continue;
    const TouchTarget::Claim claim = target.press(point);
    if (claim == TouchTarget::Claim::none) continue;
    target.followsFinger_ = true;
    claims_[finger].push_back(&target);
    if (claim == TouchTarget::Claim::exclusive) break;
  }
}

void Touches::drag(FingerId finger, Vec2 point) {
  const auto claim = claims_.find(finger);
  if (claim == claims_.end()) return;
  for (TouchTarget* target : claim->second) target->drag(point);
}

void Touches::lift(FingerId finger) {
  for (TouchTarget* target : release(finger)) target->lift();
}

void Touches::cancel(FingerId finger) {
  for (TouchTarget* target : release(finger)) target->cancel();
}

void Touches::cancelAll() {
  while (!claims_.empty()) cancel(claims_.begin()->first);
}

std::vector<TouchTarget*> Touches::release(FingerId finger) {
  // The list leaves claims_ before its targets are told, so a lift that leads to cancelAll does
  // not reach them twice. It also lets the loop in cancelAll end.
  auto claim = claims_.extract(finger);
  if (!claim) return {};
  for (TouchTarget* target : claim.mapped()) target->followsFinger_ = false;
  return std::move(claim.mapped());
}

}  // namespace book
