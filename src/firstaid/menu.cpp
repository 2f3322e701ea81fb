// Five book buttons in two rows, laid out in reading order.
#include "blocks/home_button.h"
#include "blocks/page_exit.h"
#include "blocks/timed_picture.h"
#include "firstaid/firstaid.h"

namespace book {

// Builds the menu from five buttons that differ only in images, place and the book they open, then
// adds them over a backdrop with a home button.
bool AidMain::setUp() {
  const auto bookButton = [](const char* normal, const char* pressed, Vec2 at, PageExit exit) {
    return Button{.normal = normal, .pressed = pressed, .at = at, .z = 10, .onTap = exit};
  };
  // The image numbers don't follow the book numbers: e_5 and e_6 belong to book 2. Reading order
  // is 4, 2, 3, 1, 5, so the row at y 471 comes before the one at 200.
  const Button Aid_book1 = bookButton("aid/e_1.png", "aid/e_2.png", {646, 200}, exitTo<AidBook1>());
  const Button Aid_book3 = bookButton("aid/e_3.png", "aid/e_4.png", {254, 200}, exitTo<AidBook3>());
  const Button Aid_book2 = bookButton("aid/e_5.png", "aid/e_6.png", {841, 471}, exitTo<AidBook2>());
  const Button Aid_book4 = bookButton("aid/e_7.png", "aid/e_8.png", {454, 471}, exitTo<AidBook4>());
  const Button Aid_book5 = bookButton("aid/e_9.png", "aid/e_10.png", {1040, 200}, exitTo<AidBook5>());

  addPicture(*this, backdrop("aid/e_bg.jpg"));
  btn_home(*this, {.z = 10, .stopsAudio = false});
  for (const Button& button : {Aid_book1, Aid_book3, Aid_book2, Aid_book4, Aid_book5}) addButton(*this, button);
  return true;
}

}  // namespace book
