// Situation titles on the left; on the right a preview of the chosen one, with a play button in it.
#pragma once

#include <optional>

#include "blocks/title_label.h"
#include "themes/menus/previews.h"

namespace book {

// Titles are written in ink where this edition has the full page, and in grey elsewhere.
inline constexpr Colour grey{173, 173, 173};

struct Situation {
  Text title;
  PageExit opens;
  Preview preview;
  double boxHeight = 70;
};

struct ThemeMenu {
  const char* titleImage = nullptr;
  const char* titleNarration = nullptr;
  int iconZ = 0;
  Preview article;  // of situation 1, laid at set-up
  Situation article1;
  Situation article2;
  Situation article3;
  Situation article4;
  std::optional<Situation> article5;
};

bool themeMenu(Page& page, const ThemeMenu& theme);

}  // namespace book
