#pragma once

#include <string>

#include "engine/menu.h"

namespace book {

// Buttons and titles lie above a page's pictures.
inline constexpr int controlsZ = 100;

struct Button {
  std::string normal;
  std::string pressed;
  Vec2 at;  // its centre
  double scale = 1;
  int opacity = opaque;
  int z = controlsZ;
  Callback onTap;
};

struct AddedButton {
  Menu& menu;
  Choice& item;
};

AddedButton addButton(Node& parent, const Button& button);

}  // namespace book
