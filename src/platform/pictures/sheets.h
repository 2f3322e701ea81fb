// The shapes that a screen takes during a transition, as triangles in design coordinates.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace book {

struct SheetPoint {
  Vec2 at;
  Vec2 source;  // where the point lies on the flat screen
  double brightness = 1;
  double alpha = 1;
};

using Triangles = std::vector<SheetPoint>;  // three points each, back to front

// A page lifted by its lower right corner and rolled over to the left.
struct CurledPage {
  Triangles shadow;  // on the page beneath
  Triangles front;
  Triangles back;
};

CurledPage curlPage(double progress);

// A screen turning about a diagonal axis, seen in perspective: away and down to half size in the first half
// of the progress, back in from half size in the second.
Triangles flipScreen(double progress);

}  // namespace book
