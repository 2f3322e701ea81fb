// A page's music, narration and effects. Times count from the moment the page comes on stage.
#pragma once

#include <initializer_list>
#include <string>

#include "blocks/page.h"

namespace book {

struct Music {
  std::string tune = "bgm/bplay.mp3";
  bool loop = false;
  double volume = 1;
};

// Starts the tune after a second.
void BGM_play(Page& page, const Music& music);

// There is one volume for all clips and effects, so each of them also sets it for those still playing.
struct Cue {
  Seconds at = 0;
  std::string clip;
  double volume = 1;
};

// One timeline; its cues stand in order of time.
void nare_play(Page& page, std::initializer_list<Cue> cues);

void preloadClips(std::initializer_list<Cue> cues);

struct EffectTimer {
  std::string sound;
  bool loop = false;
  Seconds interval = 0;
  int repeat = 0;     // runs after the first
  Seconds delay = 0;  // of the first run; 0 means one interval
  double volume = 1;
};

void addEffectTimers(Page& page, std::initializer_list<EffectTimer> timers);

}  // namespace book
