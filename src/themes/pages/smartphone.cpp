// A child cannot put the phone down, and fidgets once it is gone.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book5_3::setUp() {
  const Step tapAway = animation({"en5/e5_3/e3_4.png", "en5/e5_3/e3_3.png"}, 0.4);

  const TimedPicture action1{{.file = "en5/e5_3/e3_3.png", .anchor = topLeft, .at = {375, 480}, .z = 6},
                             {delay(3), repeat(tapAway, 15), fadeOut(0.8)}};
  const TimedPicture action2{{.file = "en5/e5_3/e3_1.png", .anchor = topLeft, .at = {702, 709}, .opacity = 1, .z = 6},
                             {delay(15), fadeIn(1.5), blink(10, 10)}};
  const TimedPicture action3{{.file = "en5/e5_3/e3_2.png", .anchor = topLeft, .at = {260, 699}, .opacity = 1, .z = 6},
                             {delay(22), fadeIn(1.5), blink(10, 10)}};
  const TimedPicture action4{{.file = "en5/e5_3/e3_5.png", .anchor = topLeft, .at = {375, 480}, .opacity = 1, .z = 6},
                             {delay(16), fadeIn(1.5), jumpTo({380, 490}, 10, 20, 30)}};

  const Cue title{0, "bgm/en5/t5_3.mp3"};
  const Cue nare1{4, "bgm/en5/5_3_1.mp3"};
  const Cue nare2{10, "bgm/en5/5_3_2_1.mp3"};
  const Cue nare2_1{14, "bgm/en5/5_3_2_2.mp3"};
  const Cue nare3{18, "bgm/en5/5_3_3.mp3"};
  const Cue nare4{24, "bgm/en5/5_3_4_1.mp3"};
  const Cue nare4_1{29, "bgm/en5/5_3_4_2.mp3"};
  const EffectTimer effect1{.sound = "bgm/effect/eee.mp3", .interval = 13.1, .repeat = 4, .delay = 15, .volume = 0.7};

  addThemeFrame(*this,
                {.title = Title{"스마트폰이 없으면 불안해요"},
                 .initBG1_1 = backdrop("en5/e5_3/e_bg.jpg"),
                 .music = {.volume = 0.9},
                 .Ehome = exitTo<Esub5>(),
                 .controls = {.Privious = exitTo<Book5_2>(), .Next = exitTo<Book5_4>(), .Replay = exitTo<Book5_3>()}});
  addPictures(*this, {action1, action2, action3, action4});
  danger(*this, {500, 450}, 11);
  nare_play(*this, {title, nare1, nare2, nare2_1, nare3, nare4, nare4_1});
  addEffectTimers(*this, {effect1});
  return true;
}

}  // namespace book
