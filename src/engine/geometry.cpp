/*
 * Supplies the arithmetic for placing, clipping and hit-testing nodes: transforms chain from child
 * to ancestor, `apply` carries points outward and `undo` brings them back.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace book {

double length(Vec2 v) { return std::hypot(v.x, v.y); }

Vec2 lerp(Vec2 from, Vec2 to, double progress) {
  return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

bool Rect::contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }

bool Rect::contains(const Rect& other) const {
  return contains(Vec2{other.x, other.y}) && contains(Vec2{other.right(), other.top()});
}

// Rectangles that do not meet give a negative size, which `empty` reports: spans 0 to 10 and 20 to
// 30 give a width of 10 - 20 = -10.
Rect intersection(const Rect& a, const Rect& b) {
  const double x = std::max(a.x, b.x);
  const double y = std::max(a.y, b.y);
  return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

Rect bounds(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return {left, bottom, right - left, top - bottom};
}

Quad Transform::apply(Size size) const {
  return {origin, apply(Vec2{size.width, 0}), apply(Vec2{size.width, size.height}), apply(Vec2{0, size.height})};
}

Vec2 Transform::undo(Vec2 point) const {
  const Vec2 offset = point - origin;
  // This is 0 for a node scaled to 0; the result is then not a number, and `Rect::contains` is
  // false for it.
  const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
          (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // Axes are directions, so they take the outer turn and scale but not its origin.
  const Transform turn{outer.xAxis, outer.yAxis, {}};
  return {turn.apply(inner.xAxis), turn.apply(inner.yAxis), outer.apply(inner.origin)};
}

}  // namespace book
