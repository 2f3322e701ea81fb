// Children splash in the bath; one comes running over the wet floor and slips.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book2_3::setUp() {
  const Step dash = animation({"en2/e2_3/e2_1_2.png", "en2/e2_3/e2_1_1.png"}, 0.4);
  const Step splash = animation({"en2/e2_3/e2_2_2.png", "en2/e2_3/e2_2_1.png"}, 0.4);
  const Step splashBack = animation({"en2/e2_3/e2_2_4.png", "en2/e2_3/e2_2_3.png"}, 0.4);
  const Step wash = animation({"en2/e2_3/2.png", "en2/e2_3/1.png"}, 0.4);

  const TimedPicture action1{
      {.file = "en2/e2_3/e2_1_1.png", .anchor = topLeft, .at = {-300, 342}, .opacity = 1, .z = 5},
      {delay(7), fadeIn(0.4), together({jumpTo({299, 342}, 5, 10, 10), repeat(dash, 8)}), fadeOut(0.4)}};
  const TimedPicture action1b{{.file = "en2/e2_3/e2_1_3.png", .anchor = centre, .at = {380, 254}, .opacity = 1, .z = 7},
                              {delay(13), fadeIn(0.8), topple(-20)}};
  const TimedPicture action2{{.file = "en2/e2_3/e2_2_1.png", .anchor = topLeft, .at = {277, 485}, .z = 6},
                             {fadeIn(0.8), repeat(splash, 42)}};
  const TimedPicture action3{{.file = "en2/e2_3/e2_2_3.png", .anchor = topLeft, .at = {349, 481}, .z = 6},
                             {fadeIn(0.8), repeat(splashBack, 42)}};
  const TimedPicture action4{
      {.file = "en2/e2_3/e2_2_5.png", .anchor = topLeft, .at = {324, 522}, .opacity = 0, .z = 10},
      {delay(2), fadeIn(0.2), blink(30, 30)}};
  const TimedPicture action5{{.file = "btn/xxx.png", .anchor = topLeft, .at = {1000, 733}, .opacity = 0, .z = 10},
                             {delay(30), fadeIn(0.2), blink(30, 30)}};
  const TimedPicture action5_1{
      {.file = "en2/e2_3/e2_2_6.png", .anchor = topLeft, .at = {799, 752}, .opacity = 0, .z = 10},
      {delay(27), fadeIn(0.2), blink(20, 30)}};
  const TimedPicture action6{{.file = "btn/ooo.png", .anchor = topLeft, .at = {700, 440}, .opacity = 0, .z = 10},
                             {delay(24), fadeIn(0.2), blink(30, 30)}};
  const TimedPicture action7{{.file = "en2/e2_3/1.png", .anchor = topLeft, .at = {730, 345}, .z = 6},
                             {delay(15), fadeIn(0.8), repeat(wash, 42)}};

  const Cue title{0, "bgm/en2/e3_t.mp3"};
  const Cue nare1{3, "bgm/en2/2_3_1.mp3"};
  const Cue nare2{7, "bgm/en2/2_3_2_1.mp3"};
  const Cue nare2_1{10, "bgm/en2/2_3_2_2.mp3"};
  const Cue nare3{14, "bgm/en2/2_3_3_1.mp3"};
  const Cue nare3_1{17.5, "bgm/en2/2_3_3_2.mp3"};
  const Cue nare4{22.5, "bgm/en2/2_3_4.mp3"};
  const Cue nare5{27.5, "bgm/en2/2_3_5.mp3"};
  const EffectTimer effect1{.sound = "bgm/effect/ahh2.mp3", .interval = 1, .delay = 14, .volume = 1};
  const EffectTimer effect2{.sound = "bgm/effect/water.mp3", .interval = 4, .repeat = 5, .delay = 1, .volume = 0.7};

  addThemeFrame(
      *this, {.title = Title{"목욕탕에 갔어요", 480},
              .initBG1_1 = backdrop("en2/e2_3/e_bg.jpg"),
              .music = {.volume = 0.3},
              .Ehome = exitTo<Esub2>(),
              .controls = {
                  .Privious = exitTo<Book2_2>(), .Next = exitTo<Book2_4>(), .Replay = exitTo<Book2_3>(pageTurn(0.5))}});
  addPictures(*this, {action1, action1b, action2, action3, action4, action5, action5_1, action6, action7});
  danger(*this, {350, 550}, 9);
  nare_play(*this, {title, nare1, nare2, nare2_1, nare3, nare3_1, nare4, nare5});
  preloadClips({title, nare1, nare2, nare4});
  addEffectTimers(*this, {effect1, effect2});
  return true;
}

}  // namespace book
