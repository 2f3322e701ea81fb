// Things to press. A menu has no size of its own: its items lie around its position and scale about it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace book {

using Callback = std::function<void()>;

class Choice : public Node {
 public:
  virtual void setPressed(bool pressed) = 0;
  virtual void choose() { callback_(); }

 protected:
  explicit Choice(Callback callback);

 private:
  Callback callback_;
};

// Swaps pictures under the finger. The normal picture alone decides its size.
class PictureChoice final : public Choice {
 public:
  PictureChoice(const std::string& normal, const std::string& pressed, Callback callback);
  void setPressed(bool pressed) override { look = pressed ? &pressed_ : &normal_; }

 private:
  const Image& normal_;
  const Image& pressed_;
};

// Grows under the finger.
class LabelChoice final : public Choice {
 public:
  LabelChoice(Text text, Size box, Callback callback);
  void setPressed(bool pressed) override;
  void choose() override;
};

// The selection is judged on the press and on every movement, but not again on the lift: an item that slides
// away from under a resting finger is still chosen.
class Menu final : public Node, private TouchTarget {
 public:
  Choice& addItem(std::unique_ptr<Choice> item);

  // Both centre the items, as a whole, on the menu's position.
  void alignInRow(double gap) { align({1, 0}, gap); }
  void alignInColumn(double gap) { align({0, -1}, gap); }

  // From now on touches act as if the menu were not there. It is still drawn.
  void retire();

 private:
  TouchTarget* touchTarget() override { return this; }
  Claim press(Vec2 point) override;
  void drag(Vec2 point) override { select(itemAt(point)); }
  void lift() override;
  void cancel() override { select(nullptr); }

  void align(Vec2 direction, double gap);
  Choice* itemAt(Vec2 point) const;
  void select(Choice* item);

  std::vector<Choice*> items_;  // those that take touches; they are owned as children
  Choice* selected_ = nullptr;
};

}  // namespace book
