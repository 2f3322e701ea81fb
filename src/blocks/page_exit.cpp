/*
 * Builds the target screen and presents it before any sound is stopped; `target` must be set.
 */
#include "blocks/page_exit.h"

#include "engine/services.h"

namespace book {

void PageExit::operator()() const {
  services().stage.present(target(), transition);
  if (!stopsAudio) return;
  services().audio.stopMusic();
  services().audio.stopEffects();
}

}  // namespace book
