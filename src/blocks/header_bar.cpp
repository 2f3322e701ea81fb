/*
 * Builds the bar as one picture with the home button, the given buttons and the title as its
 * children, so that moving the strip carries them all.
 */
#include "blocks/header_bar.h"

#include "blocks/home_button.h"
#include "blocks/timed_picture.h"
#include "blocks/title_label.h"

namespace book {

void Header_btn(Page& page, const HeaderBar& bar) {
  Node& strip = addPicture(page, {.file = "bg/story_bar.jpg", .anchor = bottomLeft, .at = {0, 710}, .z = bar.z},
                           {delay(3), moveTo({0, 1000}, 3)});
  btn_home(strip, {.at = {60, 50}, .scale = 0.8});
  for (const Button& button : bar.buttons) addButton(strip, button);
  addTitle(strip, {bar.title}, {300, 0});
}

void addScrollButton(Page& page, const HeaderBar& bar, int z) {
  // The bar is copied because the tap comes after this call has returned; the page can be a
  // reference because it owns the button.
  const auto menuCallBack = [&page, bar] { Header_btn(page, bar); };
  addButton(page, {.normal = "btn/scroll_1.png",
                   .pressed = "btn/scroll_1.png",
                   .at = {628, 780},
                   .scale = 0.8,
                   .opacity = 150,
                   .z = z,
                   .onTap = menuCallBack});
}

}  // namespace book
