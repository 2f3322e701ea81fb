// The strip across the top of story pages and first-aid books, and the button that brings it back.
#pragma once

#include <string>
#include <vector>

#include "blocks/button.h"
#include "blocks/page.h"

namespace book {

struct HeaderBar {
  std::string title;
  std::vector<Button> buttons;  // besides the home button, in the bar's coordinates
  int z = controlsZ;
};

// Adds a bar that rests for three seconds and then slides out of view, where it stays.
void Header_btn(Page& page, const HeaderBar& bar);

// Each tap adds one more such bar.
void addScrollButton(Page& page, const HeaderBar& bar, int z = 0);

}  // namespace book
