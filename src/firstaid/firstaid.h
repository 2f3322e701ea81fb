// The first-aid guide: a menu and five books.
#pragma once

#include "blocks/page.h"

namespace book {

BOOK_SCREEN(AidMain);

// In reading order.
BOOK_SCREEN(AidBook4);  // fracture
BOOK_SCREEN(AidBook2);  // choking
BOOK_SCREEN(AidBook3);  // nosebleed
BOOK_SCREEN(AidBook1);  // burns
BOOK_SCREEN(AidBook5);  // electric shock

inline ScreenList firstAidScreens() { return listOf<AidMain, AidBook1, AidBook2, AidBook3, AidBook4, AidBook5>(); }

}  // namespace book
