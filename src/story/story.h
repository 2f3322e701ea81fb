// Story mode: ten stories, each with an accident page and a safe page.
#pragma once

#include "blocks/page.h"

namespace book {

BOOK_SCREEN(Smain);

BOOK_SCREEN(SafeMode);
BOOK_SCREEN(AccidentMode);

BOOK_SCREEN(Abook1);
BOOK_SCREEN(Abook2);
BOOK_SCREEN(Abook3);
BOOK_SCREEN(Abook4);
BOOK_SCREEN(Abook5);
BOOK_SCREEN(Abook6);
BOOK_SCREEN(Abook7);
BOOK_SCREEN(Abook8);
BOOK_SCREEN(Abook9);
BOOK_SCREEN(Abook10);

BOOK_SCREEN(Sbook1);
BOOK_SCREEN(Sbook2);
BOOK_SCREEN(Sbook3);
BOOK_SCREEN(Sbook4);
BOOK_SCREEN(Sbook5);
BOOK_SCREEN(Sbook6);
BOOK_SCREEN(Sbook7);
BOOK_SCREEN(Sbook8);
BOOK_SCREEN(Sbook9);
BOOK_SCREEN(Sbook10);

// Names all 23 screens: the selection, two interstitials, ten accident pages and ten safe pages. A
// new screen needs a declaration above and an entry here.
inline ScreenList storyScreens() {
  return listOf<Smain, SafeMode, AccidentMode, Abook1, Abook2, Abook3, Abook4, Abook5, Abook6, Abook7, Abook8, Abook9,
                Abook10, Sbook1, Sbook2, Sbook3, Sbook4, Sbook5, Sbook6, Sbook7, Sbook8, Sbook9, Sbook10>();
}

}  // namespace book
