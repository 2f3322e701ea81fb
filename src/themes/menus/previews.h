#pragma once

#include "blocks/page_exit.h"
#include "engine/menu.h"

namespace book {

struct Preview {
  const char* file = nullptr;
  Size content;
  double viewWidth = 0;
  double offset = 0;  // where its scroll ends, within the scroll range or not
  Vec2 play;          // the play button's centre in the picture
};

// The window on the right of a theme menu. Previews pile up in it and drag together.
class PreviewStack final : public Node {
 public:
  // Only the newest play button takes touches: a child must not open a situation that is covered up.
  void lay(const Preview& preview, const PageExit& play);

 private:
  Menu* newestPlayButton_ = nullptr;
};

}  // namespace book
