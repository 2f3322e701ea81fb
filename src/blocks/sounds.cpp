/*
 * Turns a page's music, cues and effects into steps and timers that the page owns, so that they
 * count only while it is on stage and vanish with it.
 */
#include "blocks/sounds.h"

#include "engine/services.h"

namespace book {
namespace {

constexpr int timelineZ = 1;

void playEffect(const std::string& file, bool loop, double volume) {
  services().audio.playEffect(file, loop);
  services().audio.setEffectsVolume(volume);
}

}  // namespace

void BGM_play(Page& page, const Music& music) {
  page.schedule({.interval = 1, .repeat = 0}, [music] {
    services().audio.playMusic(music.tune, music.loop);
    services().audio.setMusicVolume(music.volume);
  });
}

void nare_play(Page& page, std::initializer_list<Cue> cues) {
  std::vector<Step> timeline;
  Seconds previous = 0;
  for (const Cue& cue : cues) {
    // Delays in a sequence add up, so each is the gap since the previous cue: cues at 2 and 5
    // seconds wait 2 and then 3.
    timeline.push_back(delay(cue.at - previous));
    timeline.push_back(call([cue] { playEffect(cue.clip, false, cue.volume); }));
    previous = cue.at;
  }
  page.add(std::make_unique<Node>(), timelineZ).run(sequence(std::move(timeline)));
}

void preloadClips(std::initializer_list<Cue> cues) {
  for (const Cue& cue : cues) services().audio.preload(cue.clip);
}

void addEffectTimers(Page& page, std::initializer_list<EffectTimer> timers) {
  for (const EffectTimer& timer : timers) {
    page.schedule({timer.interval, timer.repeat, timer.delay},
                  [timer] { playEffect(timer.sound, timer.loop, timer.volume); });
  }
}

}  // namespace book
