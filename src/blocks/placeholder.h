#pragma once

#include "blocks/timed_picture.h"

namespace book {

// A page that this edition leaves out shows this, with the buttons and music of its family and nothing else.
inline Picture placeholderBackdrop() { return backdrop("lite/lite_bg.jpg"); }

}  // namespace book
