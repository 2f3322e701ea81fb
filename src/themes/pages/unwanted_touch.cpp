// A stranger follows a child, who says no and tells a trusted adult; the stranger slinks away.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

// Each picture and sound is timed from the page's start, and only the sums of their steps keep the
// scene together: a changed duration shifts the rest of that picture alone.
bool Book8_3::setUp() {
  // A frame lasts 0.2 s, so a round of two takes 0.4 s; a round of refuse takes 1.4 s.
  const Step walk = animation({"en8/e8_2/e_1.png", "en8/e8_2/e_2.png"}, 0.2);
  const Step refuse = animation({"en8/e8_3/e_5.png", "en8/e8_3/e_4.png"}, 0.7);
  const Step follow = animation({"en8/e8_3/e_2.png", "en8/e8_3/e_1.png"}, 0.2);

  // together() lasts as long as its longest part: 13 rounds take 5.2 s against a slide of 5 s, so
  // this is gone at 5.3 s, while action1b fades in at the same x from 5 s.
  const TimedPicture action1{{.file = "en8/e8_2/e_2.png", .anchor = topLeft, .at = {1297, 417}, .z = 6},
                             {together({repeat(walk, 13), moveTo({151, 417}, 5)}), fadeOut(0.1)}};
  const TimedPicture action1b{{.file = "en8/e8_3/e_4.png", .anchor = topLeft, .at = {151, 500}, .opacity = 1, .z = 6},
                              {delay(5), fadeIn(0.4), repeat(refuse, 9)}};
  // Here 14 rounds take 5.6 s, then come 2 s of waiting and 0.1 s of fading: gone at 7.7 s.
  // action6 takes over from 7 s at the same place and scale, so keep those equal.
  const TimedPicture action2{{.file = "en8/e8_3/e_1.png", .anchor = topLeft, .at = {1697, 650}, .scale = 0.7, .z = 6},
                             {together({repeat(follow, 14), moveTo({451, 650}, 4.5)}), delay(2), fadeOut(0.1)}};
  const TimedPicture action3{{.file = "en8/e8_3/e_5_1.png", .anchor = topLeft, .at = {350, 740}, .opacity = 0, .z = 13},
                             {delay(6), fadeIn(0.5), blink(10, 10), fadeOut(0.3)}};
  const TimedPicture action4{{.file = "en8/e8_3/e_6.png", .anchor = topLeft, .at = {976, 451}, .opacity = 0, .z = 13},
                             {delay(20), fadeIn(1.5), blink(3, 3)}};
  const TimedPicture action5{{.file = "en8/e8_3/e_7.png", .anchor = topLeft, .at = {956, 739}, .opacity = 0, .z = 13},
                             {delay(16), fadeIn(1.5), blink(3, 3)}};
  const TimedPicture action6{
      {.file = "en8/e8_3/e_3.png", .anchor = topLeft, .at = {451, 650}, .opacity = 0, .scale = 0.7, .z = 2},
      {delay(7), fadeIn(1.5), jumpTo({900, -381}, 20, 8, 500)}};

  const Cue title{0, "bgm/en8/t8_3.mp3"};
  const Cue nare1{4, "bgm/en8/8_3_1.mp3"};
  const Cue nare2{12, "bgm/en8/8_3_2.mp3"};
  const Cue nare3{18, "bgm/en8/8_3_3.mp3"};
  const Cue nare4{23, "bgm/en8/8_3_4.mp3"};
  // The delay of 8.5 s is when action6, after 7 s of waiting and 1.5 s of fading in, starts to
  // leave.
  const EffectTimer effect1{.sound = "bgm/effect/boo.mp3", .interval = 2.5, .repeat = 4, .delay = 8.5, .volume = 0.7};

  addThemeFrame(*this,
                {.title = Title{"어른이 몸을 만지려고 해요"},
                 .initBG1_1 = backdrop("en8/e8_3/e_bg.jpg"),
                 .music = {.volume = 0.9},
                 .Ehome = exitTo<Esub8>(),
                 .controls = {.Privious = exitTo<Book8_2>(), .Next = exitTo<Book8_4>(), .Replay = exitTo<Book8_3>()}});
  addPictures(*this, {action1, action1b, action2, action3, action4, action5, action6});
  nare_play(*this, {title, nare1, nare2, nare3, nare4});
  // The same cues as in the call above: one left out here would be played without being preloaded.
  preloadClips({title, nare1, nare2, nare3, nare4});
  addEffectTimers(*this, {effect1});
  return true;
}

}  // namespace book
