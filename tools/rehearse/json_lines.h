// What rehearse prints: one JSON object a line.
#pragma once

#include <string>

#include "engine/frame.h"
#include "rehearse/event.h"

namespace book {

std::string eventLine(const Event& event);
std::string dumpLine(Seconds t, const DrawList& draws);

}  // namespace book
