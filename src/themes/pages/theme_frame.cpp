/*
 * Builds the parts that theme pages share from one ThemeFrame, and skips the title when there is
 * none.
 */
#include "themes/pages/theme_frame.h"

#include "blocks/home_button.h"

namespace book {

void addThemeFrame(Page& page, const ThemeFrame& frame) {
  addPicture(page, frame.initBG1_1, frame.backgroundSteps);
  btn_home(page);
  btn_menu(page, frame.controls);
  BGM_play(page, frame.music);
  if (frame.title) addTitle(page, *frame.title, {300, 700});
  addButton(page, {.normal = "btn/c3_1.png", .pressed = "btn/c3_2.png", .at = {220, 740}, .onTap = frame.Ehome});
}

Picture overscanned(Picture background) {
  // Scaled, 1280 by 800 becomes 1536 by 960, from (-61.44, -42.4) to (1474.56, 917.6).
  background.anchor = {0.04, 0.04};
  background.at = {0, -4};
  background.scale = 1.2;
  return background;
}

}  // namespace book
