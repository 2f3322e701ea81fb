// The ten situation themes: menu EsubT lists the situations of theme T, and page BookT_K shows situation K.
#pragma once

#include "blocks/page.h"

namespace book {

// Declared together so that pages can name one another in exitTo(), as Book8_3 does with Book8_2
// and Book8_4.
BOOK_SCREEN(Esub1);
BOOK_SCREEN(Book1_1);
BOOK_SCREEN(Book1_2);
BOOK_SCREEN(Book1_3);
BOOK_SCREEN(Book1_4);

BOOK_SCREEN(Esub2);
BOOK_SCREEN(Book2_1);
BOOK_SCREEN(Book2_2);
BOOK_SCREEN(Book2_3);
BOOK_SCREEN(Book2_4);

// Themes 3, 6, 7 and 10 have five situations and the others four, so no code can count on one
// number.
BOOK_SCREEN(Esub3);
BOOK_SCREEN(Book3_1);
BOOK_SCREEN(Book3_2);
BOOK_SCREEN(Book3_3);
BOOK_SCREEN(Book3_4);
BOOK_SCREEN(Book3_5);

BOOK_SCREEN(Esub4);
BOOK_SCREEN(Book4_1);
BOOK_SCREEN(Book4_2);
BOOK_SCREEN(Book4_3);
BOOK_SCREEN(Book4_4);

BOOK_SCREEN(Esub5);
BOOK_SCREEN(Book5_1);
BOOK_SCREEN(Book5_2);
BOOK_SCREEN(Book5_3);
BOOK_SCREEN(Book5_4);

BOOK_SCREEN(Esub6);
BOOK_SCREEN(Book6_1);
BOOK_SCREEN(Book6_2);
BOOK_SCREEN(Book6_3);
BOOK_SCREEN(Book6_4);
BOOK_SCREEN(Book6_5);

BOOK_SCREEN(Esub7);
BOOK_SCREEN(Book7_1);
BOOK_SCREEN(Book7_2);
BOOK_SCREEN(Book7_3);
BOOK_SCREEN(Book7_4);
BOOK_SCREEN(Book7_5);

BOOK_SCREEN(Esub8);
BOOK_SCREEN(Book8_1);
BOOK_SCREEN(Book8_2);
BOOK_SCREEN(Book8_3);
BOOK_SCREEN(Book8_4);

BOOK_SCREEN(Esub9);
BOOK_SCREEN(Book9_1);
BOOK_SCREEN(Book9_2);
BOOK_SCREEN(Book9_3);
BOOK_SCREEN(Book9_4);

BOOK_SCREEN(Esub10);
BOOK_SCREEN(Book10_1);
BOOK_SCREEN(Book10_2);
BOOK_SCREEN(Book10_3);
BOOK_SCREEN(Book10_4);
BOOK_SCREEN(Book10_5);

// Declaring a screen does not list it: a new one needs a place here too, or whoever walks this
// list misses it. Inline because the header defines the function, and several sources may include
// it.
inline ScreenList themeScreens() {
  // Each menu comes right before its own pages, 54 screens in all, in the order declared above.
  return listOf<Esub1, Book1_1, Book1_2, Book1_3, Book1_4, Esub2, Book2_1, Book2_2, Book2_3, Book2_4, Esub3, Book3_1,
                Book3_2, Book3_3, Book3_4, Book3_5, Esub4, Book4_1, Book4_2, Book4_3, Book4_4, Esub5, Book5_1, Book5_2,
                Book5_3, Book5_4, Esub6, Book6_1, Book6_2, Book6_3, Book6_4, Book6_5, Esub7, Book7_1, Book7_2, Book7_3,
                Book7_4, Book7_5, Esub8, Book8_1, Book8_2, Book8_3, Book8_4, Esub9, Book9_1, Book9_2, Book9_3, Book9_4,
                Esub10, Book10_1, Book10_2, Book10_3, Book10_4, Book10_5>();
}

}  // namespace book
