// The room shakes and a fire glows; four cards show the way out.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book9_3::setUp() {
  const Step crouchAlong = animation({"en9/e9_3/e_1.png", "en9/e9_3/e_2.png"}, 0.4);
  const Step flicker = sequence({fadeIn(0.5), fadeOut(1)});
  const Step shake = jumpTo({3, 4}, 40, 4, 200);

  const TimedPicture action1{
      {.file = "en9/e9_3/e_2.png", .anchor = topLeft, .at = {530, 622}, .opacity = 0, .scale = 0.6, .z = 6},
      {delay(15), fadeIn(1.5), repeat(crouchAlong, 30)}};
  const TimedPicture action2{
      {.file = "en9/e9_3/e_3.png", .anchor = topLeft, .at = {322, 800}, .opacity = 0, .scale = 1.2, .z = 5},
      {repeat(flicker, 70)}};
  const TimedPicture action3{{.file = "en9/e9_3/e_4.png", .anchor = topLeft, .at = {67, 593}, .opacity = 1, .z = 5},
                             {delay(5), fadeIn(0.8), blink(3, 2)}};
  const TimedPicture action4{{.file = "en9/e9_3/e_7.png", .anchor = topLeft, .at = {67, 302}, .opacity = 1, .z = 5},
                             {delay(10), fadeIn(0.8), blink(3, 2)}};
  const TimedPicture action5{{.file = "en9/e9_3/e_6.png", .anchor = topLeft, .at = {950, 606}, .opacity = 1, .z = 5},
                             {delay(23), fadeIn(0.8), blink(3, 2)}};
  const TimedPicture action6{{.file = "en9/e9_3/e_5.png", .anchor = topLeft, .at = {969, 286}, .opacity = 1, .z = 5},
                             {delay(27), fadeIn(0.8), blink(3, 2)}};

  const Cue title{0, "bgm/en9/t9_3.mp3"};
  const Cue nare1{4, "bgm/en9/9_3_1.mp3"};
  const Cue nare2{10, "bgm/en9/9_3_2.mp3"};
  const Cue nare3{16, "bgm/en9/9_3_3.mp3"};
  const Cue nare4{22, "bgm/en9/9_3_4.mp3"};
  const EffectTimer effect1{.sound = "bgm/effect/fire.mp3", .interval = 9, .repeat = 7, .delay = 1, .volume = 1};
  const EffectTimer effect2{.sound = "bgm/effect/fire2.mp3", .interval = 5, .repeat = 1, .delay = 22, .volume = 0.6};

  addThemeFrame(*this,
                {.title = Title{"집에 불이 났어요"},
                 .initBG1_1 = overscanned(backdrop("en9/e9_3/e_bg.jpg")),
                 .backgroundSteps = {shake},
                 .music = {.volume = 0.9},
                 .Ehome = exitTo<Esub9>(),
                 .controls = {.Privious = exitTo<Book9_2>(), .Next = exitTo<Book9_4>(), .Replay = exitTo<Book9_3>()}});
  addPictures(*this, {action1, action2, action3, action4, action5, action6});
  nare_play(*this, {title, nare1, nare2, nare3, nare4});
  preloadClips({nare1, nare2, nare3, nare4});
  addEffectTimers(*this, {effect1, effect2});
  return true;
}

}  // namespace book
