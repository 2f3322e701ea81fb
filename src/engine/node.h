// The scene graph. A node owns its children, running steps and timers, so nothing outlives its page.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "engine/step.h"
#include "engine/timer.h"
#include "engine/touch.h"

namespace book {

class Node {
 public:
  Node() = default;
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Children count from this node's lower-left corner. They move, turn, scale and hide with it, but keep
  // their own opacity.
  Vec2 position;  // of the anchor, in the parent's coordinates
  Vec2 anchor;
  Size size;
  double scale = 1;
  double rotation = 0;  // degrees, clockwise
  int opacity = opaque;
  bool visible = true;
  bool mirrored = false;
  std::optional<Look> look;  // without one the node is an empty holder

  // Shows the image and takes its size.
  void show(const Image& image);

  // A higher z-order draws above; among equals, the later child does.
  template <class Child>
  Child& add(std::unique_ptr<Child> child, int z = 0) {
    Child& added = *child;
    adopt(std::move(child), z);
    return added;
  }

  // Steps and timers count only while the node is on stage.
  void run(const Step& step) { steps_.emplace_back(step, *this); }
  void stopSteps() { steps_.clear(); }
  void schedule(Schedule when, std::function<void()> callback) { timers_.emplace_back(when, std::move(callback)); }

  void advance(Seconds delta);
  void listDraws(DrawList& draws) const { listDraws(draws, {}, std::nullopt); }
  void listTouchTargets(std::vector<TouchTarget*>& targets);  // bottom to top
  void listTexts(std::vector<TextInBox>& texts) const;        // shown or not, in view or not

  // Whether a point in design coordinates lies in this node's rectangle, clipped away or not.
  bool covers(Vec2 point) const;

 protected:
  Vec2 toLocal(Vec2 point) const { return toDesign().undo(point); }

 private:
  virtual void onFrame(Seconds /*delta*/) {}
  virtual bool clipsChildren() const { return false; }
  virtual TouchTarget* touchTarget() { return nullptr; }

  void adopt(std::unique_ptr<Node> child, int z);
  Transform toParent() const;
  Transform toDesign() const;
  void listDraws(DrawList& draws, const Transform& parent, std::optional<Rect> clip) const;
  void listOwnDraw(DrawList& draws, const Transform& transform, const std::optional<Rect>& clip) const;

  Node* parent_ = nullptr;
  int z_ = 0;
  std::vector<std::unique_ptr<Node>> children_;  // in drawing order
  std::list<RunningStep> steps_;                 // lists, because a callback may add to them
  std::list<Timer> timers_;
};

// Loads the file now.
std::unique_ptr<Node> makePicture(const std::string& file, Vec2 anchor, Vec2 position);

// Placed by the lower-left corner of its box.
std::unique_ptr<Node> makeLabel(Text text, Size box, Vec2 position);

}  // namespace book
