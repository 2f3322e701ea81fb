/*
 * Adds a title as a text label, in a box 70 units high, on the layer that buttons use by default.
 */
#pragma once

#include <string>

#include "blocks/button.h"

namespace book {

inline constexpr Colour ink{10, 10, 0};

struct Title {
  std::string text;
  double width = 680;
};

inline void addTitle(Node& parent, const Title& title, Vec2 at) {
  parent.add(makeLabel({title.text, 40, ink}, {title.width, 70}, at), controlsZ);
}

}  // namespace book
