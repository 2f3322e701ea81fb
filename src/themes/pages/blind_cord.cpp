// A blind cord swings from the top of the window; the warnings light up one by one.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book1_3::setUp() {
  const Step swing = sequence({sineEaseIn(turnTo(70, 1)), sineEaseIn(turnTo(-20, 1))});

  const TimedPicture action1{{.file = "en1/e1_3/e1_3_1.png", .anchor = topLeft, .at = {388, 800}, .opacity = 1, .z = 6},
                             {fadeIn(0.8), repeat(swing, 2), delay(1), fadeOut(1)}};
  const TimedPicture action1b{
      {.file = "en1/e1_3/e1_3_2.png", .anchor = topLeft, .at = {388, 800}, .opacity = 1, .z = 6},
      {delay(5), fadeIn(1)}};
  const TimedPicture action2{{.file = "en1/e1_3/eee.png", .anchor = topLeft, .at = {500, 700}, .opacity = 1, .z = 8},
                             {delay(7), fadeIn(0.8), blink(10, 10)}};
  const TimedPicture action3{{.file = "en1/e1_3/e1_3_3.png", .anchor = topLeft, .at = {0, 663}, .opacity = 1, .z = 5},
                             {delay(12), fadeIn(1), blink(10, 10)}};
  const TimedPicture action4{
      {.file = "en1/e1_3/e1_3_4.png", .anchor = topLeft, .at = {280, 394}, .opacity = 1, .scale = 0.8, .z = 6},
      {delay(18), fadeIn(0.8), blink(5, 5)}};

  const Cue title{0, "bgm/en1/t1_3.mp3"};
  const Cue nare1{4, "bgm/en1/1_3_1.mp3"};
  const Cue nare2{8, "bgm/en1/1_3_2_1.mp3"};
  const Cue nare2_1{11, "bgm/en1/1_3_2_2.mp3"};
  const Cue nare3{16, "bgm/en1/1_3_3.mp3"};
  const Cue nare4{20, "bgm/en1/1_3_4.mp3"};
  const EffectTimer effect1{.sound = "bgm/effect/wing.mp3", .interval = 1.3, .repeat = 2, .delay = 1, .volume = 0.7};

  addThemeFrame(*this,
                {.title = Title{"블라인드 줄을 조심해요", 480},
                 .initBG1_1 = backdrop("en1/e1_3/e_bg.jpg"),
                 .music = {.volume = 0.3},
                 .Ehome = exitTo<Esub1>(),
                 .controls = {.Privious = exitTo<Book1_2>(), .Next = exitTo<Book1_4>(), .Replay = exitTo<Book1_3>()}});
  addPictures(*this, {action1, action1b, action2, action3, action4});
  danger(*this, {750, 600}, 5);
  nare_play(*this, {title, nare1, nare2, nare2_1, nare3, nare4});
  addEffectTimers(*this, {effect1});
  return true;
}

}  // namespace book
