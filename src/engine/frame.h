// What one frame shows. The engine never draws: it lists quads, and others paint, print or check them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace book {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Colour&) const = default;
};

inline constexpr Colour white{255, 255, 255};
inline constexpr int opaque = 255;

// A loaded picture file. Its size is zero when the file could not be loaded.
struct Image {
  std::string file;
  Size size;
};

// Set from the top left corner of its box, in the book's one font.
struct Text {
  std::string content;
  int size = 0;
  Colour colour;

  bool operator==(const Text&) const = default;
};

// A text as a screen sets it, in its box of design units.
struct TextInBox {
  Text text;
  Size box;

  bool operator==(const TextInBox&) const = default;
};

// A picture, a text or a plain fill.
using Look = std::variant<const Image*, Text, Colour>;

struct Draw {
  Look look;
  Quad quad;
  Size size;  // before any scaling: the picture's own, or the box of a text or fill
  int opacity = opaque;
  std::optional<Rect> clip;

  bool operator==(const Draw&) const = default;
};

using DrawList = std::vector<Draw>;  // bottom to top

enum class TransitionKind { none, crossFade, pageTurn, zoomFlip };

struct Frame {
  DrawList draws;  // during a transition, those of the incoming screen
  DrawList outgoing;
  TransitionKind transition = TransitionKind::none;
  double progress = 0;

  bool operator==(const Frame&) const = default;
};

}  // namespace book
