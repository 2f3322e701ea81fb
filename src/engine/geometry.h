// Points, rectangles and transforms. Design coordinates have their origin at the bottom left, y upwards.
#pragma once

#include <array>

namespace book {

struct Vec2 {
  double x = 0;
  double y = 0;

  bool operator==(const Vec2&) const = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double length(Vec2 v);

// Exactly `from` at progress 0 and exactly `to` at progress 1.
Vec2 lerp(Vec2 from, Vec2 to, double progress);

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rect&) const = default;
  double right() const { return x + width; }
  double top() const { return y + height; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Vec2 point) const;  // edges included
  bool contains(const Rect& other) const;
};

Rect intersection(const Rect& a, const Rect& b);

// Where an image's own lower-left, lower-right, upper-right and upper-left corners land.
using Quad = std::array<Vec2, 4>;

Rect bounds(const Quad& quad);

// Maps a node's own coordinates to those of an ancestor.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Quad apply(Size size) const;
  Vec2 undo(Vec2 point) const;
  friend Transform operator*(const Transform& outer, const Transform& inner);
};

inline constexpr Size designSize{1280, 800};
inline constexpr Rect designArea{0, 0, designSize.width, designSize.height};

// Anchors, as fractions of a node's size.
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottomRight{1, 0};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 centre{0.5, 0.5};

}  // namespace book
