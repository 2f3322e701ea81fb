// A tune starts in a frame after a worker has decoded it, in time that no stepped clock counts.
#pragma once

#include <SDL_mixer.h>

#include <chrono>
#include <thread>

namespace book {

// Runs frames a hundredth of a second apart until one has started a tune, for 10 s at most; tells whether one did.
template <class Frame>
bool framesUntilATunePlays(Frame frame) {
  for (int tries = 0; tries < 1000; ++tries) {
    frame();
    if (Mix_PlayingMusic() != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace book
