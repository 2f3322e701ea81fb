// What the five books share: header bar, control row, music, background and scroll button.
#pragma once

#include "blocks/storyboard.h"

namespace book {

struct BookFrame {
  const char* topic = nullptr;
  Music music;
  int addedBarZ = 0;  // of the bars that the scroll button adds; the first bar lies above all pictures
  int scrollButtonZ = 0;
  ControlRow controls;
};

void addBookFrame(Page& page, const BookFrame& frame);

}  // namespace book
