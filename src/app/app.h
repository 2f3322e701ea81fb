// The screens around the three families, and the list of all screens.
#pragma once

#include "blocks/page.h"

namespace book {

BOOK_SCREEN(Intro);
BOOK_SCREEN(Main1);
BOOK_SCREEN(Help_page);

ScreenList allScreens();

// Null for an unknown class name.
SceneFactory findScreen(std::string_view name);

}  // namespace book
