#pragma once

#include <optional>

#include "blocks/page_exit.h"

namespace book {

// The buttons along the bottom of a full page. One without an exit is not shown.
struct ControlRow {
  std::optional<PageExit> Privious;
  std::optional<PageExit> Next;
  std::optional<PageExit> Replay;
};

void btn_menu(Page& page, const ControlRow& row);

}  // namespace book
