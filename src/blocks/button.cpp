/*
 * Wraps one choice in a menu of its own, which takes the place and scale; opacity goes to the
 * item, which inherits none.
 */
#include "blocks/button.h"

namespace book {

AddedButton addButton(Node& parent, const Button& button) {
  Menu& menu = parent.add(std::make_unique<Menu>(), button.z);
  menu.position = button.at;
  menu.scale = button.scale;
  Choice& item = menu.addItem(std::make_unique<PictureChoice>(button.normal, button.pressed, button.onTap));
  item.opacity = button.opacity;
  return {menu, item};
}

}  // namespace book
