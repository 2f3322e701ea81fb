/*
 * Lays each new preview over the earlier ones, scrolls it to its offset and gives it the play
 * button that counts.
 */
#include "themes/menus/previews.h"

#include "blocks/button.h"
#include "blocks/scroll_picture.h"

namespace book {

void PreviewStack::lay(const Preview& preview, const PageExit& play) {
  ScrollView& view = addScrollPicture(*this, {preview.file, preview.content, {661, 30, preview.viewWidth, 630}});
  view.scrollTo({0, preview.offset}, 0.5);

  // Null only before the first preview.
  if (newestPlayButton_ != nullptr) newestPlayButton_->retire();
  const Button playButton{.normal = "btn/btn_play.png",
                          .pressed = "btn/btn_play.png",
                          .at = preview.play,
                          .opacity = 150,
                          .z = 5,
                          .onTap = play};
  // Earlier views are never removed here, so this pointer still holds when the next call retires
  // the button.
  newestPlayButton_ = &addButton(view.content(), playButton).menu;
}

}  // namespace book
