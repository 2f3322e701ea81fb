#pragma once

#include "blocks/button.h"
#include "blocks/page.h"

namespace book {

// The one edge that points back up. The main menu defines it, so no family of screens needs to know the menu.
std::unique_ptr<Scene> createMainMenu();

struct HomeButton {
  Vec2 at{100, 740};
  double scale = 1;
  int z = controlsZ;
  bool stopsAudio = true;
};

void btn_home(Node& parent, const HomeButton& button = {});

}  // namespace book
