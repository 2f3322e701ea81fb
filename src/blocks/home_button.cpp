/*
 * Adds a button whose tap leaves for the main menu; it stores only the factory, so the menu is
 * built when tapped.
 */
#include "blocks/home_button.h"

#include "blocks/page_exit.h"

namespace book {

void btn_home(Node& parent, const HomeButton& button) {
  const PageExit home{.target = createMainMenu, .stopsAudio = button.stopsAudio};
  addButton(parent, {.normal = "btn/c1_2.png",
                     .pressed = "btn/c1_1.png",
                     .at = button.at,
                     .scale = button.scale,
                     .z = button.z,
                     .onTap = home});
}

}  // namespace book
