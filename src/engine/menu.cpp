/*
 * Turns touches into choices. A press or drag selects the item under the finger, `select` tells
 * the old and the new item to change their look, and a lift runs the chosen item's callback. The
 * menu keeps plain pointers to items that it owns as children.
 */
#include "engine/menu.h"

#include <algorithm>
#include <cmath>

#include "engine/services.h"

namespace book {
namespace {

constexpr double pressedLabelScale = 1.2;
constexpr Seconds labelGrowthTime = 0.1;

}  // namespace

Choice::Choice(Callback callback) : callback_(std::move(callback)) { anchor = centre; }

PictureChoice::PictureChoice(const std::string& normal, const std::string& pressed, Callback callback)
    : Choice(std::move(callback)),
      normal_(services().pictures.load(normal)),
      pressed_(services().pictures.load(pressed)) {
  show(normal_);
}

LabelChoice::LabelChoice(Text text, Size box, Callback callback) : Choice(std::move(callback)) {
  look = std::move(text);
  size = box;
}

void LabelChoice::setPressed(bool pressed) {
  // Growth or shrinking still under way is dropped, so that two steps do not pull at the scale at
  // once.
  stopSteps();
  run(scaleTo(pressed ? pressedLabelScale : 1, labelGrowthTime));
}

void LabelChoice::choose() {
  stopSteps();
  scale = 1;
  Choice::choose();
}

Choice& Menu::addItem(std::unique_ptr<Choice> item) {
  items_.push_back(item.get());
  return add(std::move(item));
}

void Menu::align(Vec2 direction, double gap) {
  const auto extent = [direction](const Choice* item) {
    return std::abs(dot({item->size.width, item->size.height}, direction));
  };
  // There is one gap fewer than items: widths 100 and 60 with a gap of 20 make 180, so the centres
  // land at -40 and 60.
  double total = -gap;
  for (const Choice* item : items_) total += extent(item) + gap;

  double edge = -total / 2;
  for (Choice* item : items_) {
    item->position = direction * (edge + extent(item) / 2);
    edge += extent(item) + gap;
  }
}

void Menu::retire() {
  select(nullptr);
  items_.clear();
}

TouchTarget::Claim Menu::press(Vec2 point) {
  select(itemAt(point));
  return selected_ != nullptr ? Claim::exclusive : Claim::none;
}

void Menu::lift() {
  // Kept aside because deselecting clears `selected_`; the callback runs last, when the menu is
  // back at rest.
  Choice* chosen = selected_;
  select(nullptr);
  if (chosen != nullptr) chosen->choose();
}

Choice* Menu::itemAt(Vec2 point) const {
  const auto found = std::ranges::find_if(items_, [point](const Choice* item) { return item->covers(point); });
  return found != items_.end() ? *found : nullptr;
}

void Menu::select(Choice* item) {
  // Without this, every movement within one label would start its growth again.
  if (item == selected_) return;
  if (selected_ != nullptr) selected_->setPressed(false);
  selected_ = item;
  if (selected_ != nullptr) selected_->setPressed(true);
}

}  // namespace book
