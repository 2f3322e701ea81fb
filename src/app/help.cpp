// One tall picture that explains the buttons; it opens at its top.
#include "app/app.h"
#include "blocks/button.h"
#include "blocks/page_exit.h"
#include "blocks/scroll_picture.h"

namespace book {

bool Help_page::setUp() {
  const ScrollPicture initBG2{.file = "main/help.jpg", .content = {1280, 1701}, .window = designArea};
  const PageExit home = replaceWith<Main1>();
  const Button btn_home{
      .normal = "icon/home_off.png", .pressed = "icon/home_on.png", .at = {100, 740}, .scale = 0.5, .onTap = home};

  addScrollPicture(*this, initBG2).setOffset({0, -950});
  addButton(*this, btn_home);
  return true;
}

}  // namespace book
