/*
 * Puts up to three buttons at fixed places on a page, each with its exit as the tap callback.
 */
#include "blocks/control_row.h"

#include "blocks/button.h"

namespace book {

void btn_menu(Page& page, const ControlRow& row) {
  const auto offer = [&page](const std::optional<PageExit>& exit, Button button) {
    if (!exit) return;
    // The callback holds a copy of the exit, so the row need not outlive this call.
    button.onTap = *exit;
    addButton(page, button);
  };
  offer(row.Privious, {.normal = "icon/left_off.png", .pressed = "icon/left_on.png", .at = {100, 80}, .scale = 0.6});
  offer(row.Next, {.normal = "icon/right_off.png", .pressed = "icon/right_on.png", .at = {1200, 80}, .scale = 0.6});
  offer(row.Replay, {.normal = "icon/replay_off.png", .pressed = "icon/replay_on.png", .at = {650, 80}, .scale = 0.5});
}

}  // namespace book
