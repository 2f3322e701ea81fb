#pragma once

#include "engine/stage.h"
#include "platform/audio/mixer.h"
#include "platform/pictures/font.h"
#include "platform/pictures/picture_store.h"

namespace book {

// The pictures and sounds, and all that they are made with: the folder they are read from, the budget they are
// counted in, the workers that decode them, and the font. The desktop and rehearsals hold one each. It ends them in
// the reverse order, and the workers before anything: they feed the pictures and the mixer, and convert sounds with
// SDL's audio, which the mixer ends.
class Media {
 public:
  // Throws when the font cannot be used.
  Media(AssetFolder folder, Log& log, std::size_t keptBytes = keptMemory);
  ~Media() { workers.stop(); }
  Media(const Media&) = delete;
  Media& operator=(const Media&) = delete;

  // Hears the stage's requests, so that a screen replaced before it comes on stage pins nothing, and what waits to
  // be decoded for it alone is dropped, and its entrances, which the budget counts; then `entered`, for the host. The
  // stage must end first.
  void follow(Stage& stage, std::function<void(const Scene&, Transition)> entered = {});

  // What the media do after each frame of the stage: once a transition has ended only the screen it brought on is on
  // stage, a tune that a worker has decoded starts, and unless the stage is paused or has ended, the pictures of the
  // frame are decoded. It waits for no tune, unless the frames run on a stepped clock, which counts no time for the
  // workers: then a tune starts, or is refused, in the frame that asks for it.
  void frameRan(const Stage& stage, bool steppedClock = false);

  const AssetFolder assets;
  Budget budget;
  Workers workers;
  Font font;
  PictureStore pictures;
  Mixer mixer;
};

}  // namespace book
