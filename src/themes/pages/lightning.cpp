// Lightning flashes and everyone hurries indoors; the last child lets the umbrella go.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book10_5::setUp() {
  const Step withUmbrella = animation({"en10/e10_5/e_3.png", "en10/e10_5/e_2.png"}, 0.4);
  const Step withoutUmbrella = animation({"en10/e10_5/e_4.png", "en10/e10_5/e_5.png"}, 0.4);

  const TimedPicture action1{{.file = "en10/e10_5/e_1.png", .anchor = topLeft, .at = {0, 799}, .opacity = 0, .z = 2},
                             {fadeIn(0.5), blink(100, 50)}};
  const TimedPicture action2{
      {.file = "en10/e10_5/3.png", .anchor = topLeft, .at = {-160, 150}, .z = 6},
      {fadeIn(1.5), together({jumpTo({770, 280}, 10, 18, 22), scaleTo(0.6, 10.5)}), fadeOut(0.3)}};
  const TimedPicture action3{
      {.file = "en10/e10_5/2.png", .anchor = topLeft, .at = {-150, 150}, .z = 6},
      {delay(3), fadeIn(1.5), together({jumpTo({770, 280}, 13, 18, 29), scaleTo(0.6, 10.5)}), fadeOut(0.3)}};
  const TimedPicture action4{
      {.file = "en10/e10_5/1.png", .anchor = topLeft, .at = {-300, 150}, .z = 6},
      {delay(6), fadeIn(1.5), together({jumpTo({730, 280}, 10, 25, 30), scaleTo(0.6, 10.5)}), fadeOut(0.3)}};
  const TimedPicture action5{
      {.file = "en10/e10_5/e_2.png", .anchor = topLeft, .at = {-200, 150}, .opacity = 0, .z = 6},
      {delay(10), fadeIn(1.5), together({repeat(withUmbrella, 8), jumpTo({330, 280}, 5, 22, 10), scaleTo(0.8, 4.5)}),
       fadeOut(0.3)}};
  const TimedPicture action5b{
      {.file = "en10/e10_5/e_5.png", .anchor = topLeft, .at = {330, 240}, .opacity = 0, .scale = 0.8, .z = 6},
      {delay(17), fadeIn(1.5), delay(3),
       together({repeat(withoutUmbrella, 10), jumpTo({730, 310}, 6, 22, 10), scaleTo(0.6, 5.5)}), fadeOut(0.3)}};
  const TimedPicture action6{
      {.file = "en10/e10_5/e_6.png", .anchor = topLeft, .at = {366, 354}, .opacity = 0, .z = 6},
      {delay(18), fadeIn(0.5), together({bezierTo({50, 320}, {300, 400}, {100, 500}, 2), turnBy(-350, 2.5)})}};

  const Cue title{0, "bgm/en10/t10_5.mp3"};
  const Cue nare1{4, "bgm/en10/10_5_1.mp3"};
  const Cue nare2{9, "bgm/en10/10_5_2.mp3"};
  const Cue nare3{13, "bgm/en10/10_5_3.mp3"};
  const Cue nare4{17, "bgm/en10/10_5_4.mp3"};
  const Cue nare5{21, "bgm/en10/10_5_5.mp3"};
  const EffectTimer BGM_effect{.sound = "bgm/effect/thunder.mp3", .loop = true, .interval = 1, .volume = 1};
  const EffectTimer effect1{.sound = "bgm/effect/ding3.mp3", .interval = 1.3, .delay = 18, .volume = 0.5};

  addThemeFrame(*this, {.title = Title{"번개가 쳐요"},
                        .initBG1_1 = backdrop("en10/e10_5/e_bg.jpg"),
                        .music = {.volume = 0.9},
                        .Ehome = exitTo<Esub10>(),
                        .controls = {.Privious = exitTo<Book10_4>(), .Replay = exitTo<Book10_5>()}});
  addPictures(*this, {action1, action2, action3, action4, action5, action5b, action6});
  nare_play(*this, {title, nare1, nare2, nare3, nare4, nare5});
  addEffectTimers(*this, {BGM_effect, effect1});
  return true;
}

}  // namespace book
