// What all theme pages share: background, the two home buttons and music; on full pages a title and controls too.
#pragma once

#include <optional>

#include "blocks/storyboard.h"
#include "blocks/title_label.h"

namespace book {

struct ThemeFrame {
  std::optional<Title> title;
  Picture initBG1_1;  // the background
  std::vector<Step> backgroundSteps;
  Music music;
  PageExit Ehome;  // back to the theme's own menu
  ControlRow controls;
};

void addThemeFrame(Page& page, const ThemeFrame& frame);

// Enlarged to overflow the view on every side, so that it can shake without showing an edge.
Picture overscanned(Picture background);

}  // namespace book
