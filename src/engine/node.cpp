/*
 * Runs the scene tree and flattens it into lists. `advance` takes a node's steps first, then its
 * children, and its timers last. `listDraws` walks down with the transform and clip gathered so
 * far, while `toDesign` climbs the parent links for hit tests. `children_` stays sorted by z,
 * which puts siblings in the draw and touch lists from bottom to top.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/services.h"

namespace book {
namespace {

// A callback may append to the list being walked, and the new entry is advanced in the same pass.
// It must not clear that list, since the entry in hand is still read afterwards.
template <class Running>
void advanceAll(std::list<Running>& all, Seconds delta) {
  for (auto each = all.begin(); each != all.end();) {
    each->advance(delta);
    each = each->finished() ? all.erase(each) : std::next(each);
  }
}

}  // namespace

void Node::show(const Image& image) {
  look = &image;
  size = image.size;
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->z_ = z;
  // The new child goes after its equals: a z of 5 among 0, 5, 5 and 9 becomes the fourth.
  const auto above = std::ranges::upper_bound(children_, z, {}, [](const auto& sibling) { return sibling->z_; });
  children_.insert(above, std::move(child));
}

void Node::advance(Seconds delta) {
  advanceAll(steps_, delta);
  onFrame(delta);
  // NOLINTNEXTLINE(modernize-loop-convert): a callback that adds a child would invalidate an iterator
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->advance(delta);
  advanceAll(timers_, delta);  // last, so that a timer that leaves the page silences this frame's cues too
}

Transform Node::toParent() const {
  Transform transform{{scale, 0}, {0, scale}, {}};
  if (rotation != 0) {
    const double angle = rotation * std::numbers::pi / 180;
    // The negative sine makes turns clockwise: at 90 degrees the x axis points down.
    transform.xAxis = Vec2{std::cos(angle), -std::sin(angle)} * scale;
    transform.yAxis = {-transform.xAxis.y, transform.xAxis.x};
  }
  // Puts the anchor on `position`: a centred node of 200 by 100 at scale 0.5 and {300, 200} has
  // its corner at {250, 175}.
  transform.origin = position - transform.apply(Vec2{anchor.x * size.width, anchor.y * size.height});
  return transform;
}

Transform Node::toDesign() const { return parent_ != nullptr ? parent_->toDesign() * toParent() : toParent(); }

bool Node::covers(Vec2 point) const {
  const Rect own{0, 0, size.width, size.height};
  // Edges count as inside, so without the size check a node of no size would cover its own corner.
  return !own.empty() && own.contains(toLocal(point));
}

void Node::listDraws(DrawList& draws, const Transform& parent, std::optional<Rect> clip) const {
  if (!visible) return;
  const Transform transform = parent * toParent();
  if (look && opacity > 0) listOwnDraw(draws, transform, clip);
  if (clipsChildren()) {
    // The window is upright even when the node is turned, and nested windows narrow each other.
    const Rect window = bounds(transform.apply(size));
    clip = clip ? intersection(*clip, window) : window;
  }
  for (const auto& child : children_) child->listDraws(draws, transform, clip);
}

void Node::listOwnDraw(DrawList& draws, const Transform& transform, const std::optional<Rect>& clip) const {
  // An image is drawn at its own size, from the node's lower-left corner.
  const auto* image = std::get_if<const Image*>(&*look);
  const Size drawn = image != nullptr ? (*image)->size : size;
  Quad quad = transform.apply(drawn);
  // A picture that failed to load has no area, so it drops out here too.
  if (intersection(bounds(quad), designArea).empty()) return;
  if (mirrored) quad = {quad[1], quad[0], quad[3], quad[2]};
  draws.push_back({*look, quad, drawn, opacity, clip});
}

void Node::listTouchTargets(std::vector<TouchTarget*>& targets) {
  if (!visible) return;
  if (TouchTarget* target = touchTarget()) targets.push_back(target);
  for (const auto& child : children_) child->listTouchTargets(targets);
}

std::unique_ptr<Node> makePicture(const std::string& file, Vec2 anchor, Vec2 position) {
  auto picture = std::make_unique<Node>();
  picture->show(services().pictures.load(file));
  picture->anchor = anchor;
  picture->position = position;
  return picture;
}

void Node::listTexts(std::vector<TextInBox>& texts) const {
  if (const Text* text = look ? std::get_if<Text>(&*look) : nullptr) texts.push_back({*text, size});
  for (const auto& child : children_) child->listTexts(texts);
}

std::unique_ptr<Node> makeLabel(Text text, Size box, Vec2 position) {
  auto label = std::make_unique<Node>();
  label->look = std::move(text);
  label->size = box;
  label->position = position;
  return label;
}

}  // namespace book
