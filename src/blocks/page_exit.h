#pragma once

#include "blocks/page.h"

namespace book {

// A callback that leaves for another screen.
struct PageExit {
  SceneFactory target = nullptr;
  Transition transition;
  bool stopsAudio = true;

  void operator()() const;
};

// Leaves, and stops the music and all effects.
template <class Target>
constexpr PageExit exitTo(Transition transition = {}) {
  return {Target::createScene, transition};
}

// Leaves, and stops nothing: for screens that play no sound.
template <class Target>
constexpr PageExit replaceWith(Transition transition = {}) {
  return {Target::createScene, transition, false};
}

}  // namespace book
