#pragma once

#include <string>

#include "engine/scroll_view.h"

namespace book {

// A tall picture behind a window. It starts with its bottom at the window's bottom.
struct ScrollPicture {
  std::string file;
  Size content;
  Rect window;
};

inline ScrollView& addScrollPicture(Node& parent, const ScrollPicture& picture) {
  const Size window{picture.window.width, picture.window.height};
  auto view = std::make_unique<ScrollView>(window, makePicture(picture.file, bottomLeft, {}), picture.content);
  view->position = {picture.window.x, picture.window.y};
  return parent.add(std::move(view));
}

}  // namespace book
