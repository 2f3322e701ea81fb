#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace book {

// The design space shown whole and centred in a view, whose coordinates run down from the top left.
class Letterbox {
 public:
  Letterbox(Size design, Size view)
      : design_(design), scale_(std::min(view.width / design.width, view.height / design.height)) {
    const Size shown{std::round(design.width * scale_), std::round(design.height * scale_)};
    area_ = {std::floor((view.width - shown.width) / 2), std::floor((view.height - shown.height) / 2), shown.width,
             shown.height};
  }

  double scale() const { return scale_; }
  const Rect& area() const { return area_; }  // in the view, on whole pixels

  // From design coordinates to those of the area, whose origin is its top left corner.
  Vec2 toArea(Vec2 point) const {
    return {point.x / design_.width * area_.width, (1 - point.y / design_.height) * area_.height};
  }

  Vec2 fromView(Vec2 point) const {
    return {(point.x - area_.x) / area_.width * design_.width,
            (1 - (point.y - area_.y) / area_.height) * design_.height};
  }

  // The nearest design point that falls on the corner of a pixel.
  Vec2 onWholePixel(Vec2 point) const {
    const Vec2 inArea = toArea(point);
    return fromView({area_.x + std::round(inArea.x), area_.y + std::round(inArea.y)});
  }

 private:
  Size design_;
  double scale_;
  Rect area_;
};

}  // namespace book
