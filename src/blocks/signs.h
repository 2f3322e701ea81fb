// The marks that appear beside a dangerous or a safe moment: three pictures that fade in and call for attention.
#pragma once

#include "blocks/page.h"

namespace book {

enum class SignLayout {
  grouped,
  split,  // the second picture rides on the first and blinks with it
};

void danger(Page& page, Vec2 at, Seconds after, SignLayout layout = SignLayout::grouped);
void good(Page& page, Vec2 at, Seconds after);

}  // namespace book
