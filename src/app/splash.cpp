// The cover of the book. It cannot be skipped, and fades into the main menu after four seconds.
#include "app/app.h"
#include "blocks/storyboard.h"

namespace book {

bool Intro::setUp() {
  const Picture initBG = backdrop("intro/intro_bg_2.jpg");
  const PageExit Next = exitTo<Main1>(crossFade(1));

  look = white;
  addPicture(*this, initBG);
  addPicture(*this, {.file = "intro/intro_o2.png", .anchor = bottomLeft, .at = {475, 390}, .scale = 0.6, .z = 2});
  addPicture(*this, {.file = "intro/intro_o1.png", .anchor = bottomLeft, .at = {200, 150}, .scale = 0.6, .z = 4});
  addPicture(*this, {.file = "intro/intro_o3.png", .anchor = bottomLeft, .at = {640, 400}, .scale = 0.6, .z = 4});
  addPicture(*this, {.file = "intro/intro_o4.png", .anchor = bottomLeft, .at = {300, 205}, .scale = 0.6, .z = 3});
  addPicture(*this, {.file = "intro/lite.png", .anchor = bottomLeft, .at = {775, 490}, .scale = 0.6, .z = 2});
  BGM_play(*this, {.volume = 0.3});
  schedule({.interval = 4}, Next);
  return true;
}

}  // namespace book
