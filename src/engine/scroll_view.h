#pragma once

#include <memory>

#include "engine/node.h"

namespace book {

// A clipping window onto taller content, dragged up and down without bouncing. The offset is the position
// of the content's lower-left corner in the window.
class ScrollView final : public Node, private TouchTarget {
 public:
  // The scroll range comes from `contentSize`, whatever the content's real size.
  ScrollView(Size window, std::unique_ptr<Node> content, Size contentSize);

  Node& content() { return content_; }

  void setOffset(Vec2 offset);                   // limited to the scroll range
  void scrollTo(Vec2 offset, Seconds duration);  // not limited; a drag ends it

 private:
  enum class Motion { still, touched, dragged, gliding };

  void onFrame(Seconds delta) override;
  bool clipsChildren() const override { return true; }
  TouchTarget* touchTarget() override { return this; }
  Claim press(Vec2 point) override;
  void drag(Vec2 point) override;
  void lift() override;
  void cancel() override { motion_ = Motion::still; }

  void scrollBy(double distance) { setOffset(content_.position + Vec2{0, distance}); }
  void measureSpeed(Seconds delta);
  void glide(Seconds delta);

  Node& content_;
  Size contentSize_;
  Motion motion_ = Motion::still;
  Vec2 finger_;            // where the content last followed it
  double unmeasured_ = 0;  // dragged since the last frame
  double speed_ = 0;       // units a second, upwards
};

}  // namespace book
