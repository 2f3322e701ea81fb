/*
 * Adds the parts that the books share to a page. The topic and home button go both to the header
 * bar and to the scroll button, so the bars which that button adds carry the same contents.
 */
#include "firstaid/book_frame.h"

#include "blocks/header_bar.h"
#include "firstaid/firstaid.h"

namespace book {

void addBookFrame(Page& page, const BookFrame& frame) {
  const PageExit AidHome = exitTo<AidMain>();
  const Button firstAidButton{
      .normal = "btn/e_1.png", .pressed = "btn/e_2.png", .at = {160, 45}, .scale = 0.4, .onTap = AidHome};

  Header_btn(page, {frame.topic, {firstAidButton}});
  btn_menu(page, frame.controls);
  BGM_play(page, frame.music);
  addPicture(page, backdrop("aid/p_bg.jpg"));
  addScrollButton(page, {frame.topic, {firstAidButton}, frame.addedBarZ}, frame.scrollButtonZ);
}

}  // namespace book
