// Sleds come down the hill; when they are ridden the wrong way, a sled, a hat and gloves go flying.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book6_4::setUp() {
  const Step wave = animation({"en6/e6_4/e_7.png", "en6/e6_4/e_6.png"}, 0.3);

  const TimedPicture action1{{.file = "en6/e6_4/e_1.png", .anchor = topLeft, .at = {1272, 880}, .opacity = 1, .z = 6},
                             {delay(22), fadeIn(0.4), moveTo({0, 566}, 5), fadeOut(0.2)}};
  const TimedPicture action1b{
      {.file = "en6/e6_4/e_2.png", .anchor = topLeft, .at = {110, 50}, .opacity = 1, .z = 6},
      {delay(27), fadeIn(0.5), together({bezierTo({900, -50}, {100, 66}, {450, 1950}, 3), turnTo(-260, 4)})}};
  const TimedPicture action2{{.file = "en6/e6_4/e_4.png", .anchor = topLeft, .at = {1372, 781}, .opacity = 1, .z = 6},
                             {delay(12), fadeIn(0.4), moveTo({351, 383}, 5), fadeOut(0.2)}};
  const TimedPicture action3{{.file = "en6/e6_4/e_6.png", .anchor = topLeft, .at = {101, 524}, .z = 36},
                             {delay(12), fadeIn(0.4), repeat(wave, 45)}};
  const TimedPicture action4{{.file = "en6/e6_4/e_9.png", .anchor = topLeft, .at = {510, 290}, .z = 5},
                             {fadeIn(0.8), moveTo({858, 290}, 15)}};
  const TimedPicture action5{{.file = "en6/e6_4/e_bg2.png", .anchor = topLeft, .at = {0, 374}, .z = 5}};
  const TimedPicture action6{{.file = "en6/e6_4/e_8.png", .anchor = topLeft, .at = {1017, 785}, .opacity = 1, .z = 6},
                             {fadeIn(0.4), moveTo({344, 432}, 10), fadeOut(0.4)}};
  const TimedPicture action7{
      {.file = "en6/e6_4/e_3.png", .anchor = topLeft, .at = {110, 50}, .opacity = 1, .z = 6},
      {delay(29), fadeIn(0.5), together({bezierTo({1800, -50}, {100, 66}, {450, 1950}, 4), turnTo(260, 1)})}};
  const TimedPicture action8{
      {.file = "en6/e6_4/e_5.png", .anchor = topLeft, .at = {110, 50}, .opacity = 1, .z = 6},
      {delay(18), fadeIn(0.5), together({bezierTo({1600, -350}, {100, 66}, {450, 1250}, 4), turnTo(280, 1)})}};

  const Cue title{0, "bgm/en6/t6_4.mp3"};
  const Cue nare1{4, "bgm/en6/6_4_1.mp3"};
  const Cue nare2{9, "bgm/en6/6_4_2.mp3"};
  const Cue nare3{13, "bgm/en6/6_4_3_1.mp3"};
  const Cue nare3_1{17, "bgm/en6/6_4_3_2.mp3"};
  const Cue nare4{22, "bgm/en6/6_4_4_1.mp3"};
  const Cue nare4_1{26, "bgm/en6/6_4_4_2.mp3"};
  const Cue nare4_2{29, "bgm/en6/6_4_4_3.mp3"};
  const Cue nare5{34, "bgm/en6/6_4_5.mp3"};
  const EffectTimer effect1{
      .sound = "bgm/effect/child_sound3.mp3", .interval = 13.1, .repeat = 8, .delay = 1, .volume = 0.7};
  const EffectTimer effect2{.sound = "bgm/effect/ding3.mp3", .interval = 3.1, .delay = 18, .volume = 0.7};
  const EffectTimer effect3{.sound = "bgm/effect/ding1.mp3", .interval = 3.1, .delay = 29, .volume = 0.7};
  const EffectTimer effect4{.sound = "bgm/effect/ding2.mp3", .interval = 3.1, .delay = 30, .volume = 0.7};

  addThemeFrame(*this,
                {.title = Title{"눈썰매를 타요"},
                 .initBG1_1 = backdrop("en6/e6_4/e_bg.jpg"),
                 .music = {.volume = 0.9},
                 .Ehome = exitTo<Esub6>(),
                 .controls = {.Privious = exitTo<Book6_3>(), .Next = exitTo<Book6_5>(), .Replay = exitTo<Book6_4>()}});
  addPictures(*this, {action1, action1b, action2, action3, action4, action5, action6, action7, action8});
  danger(*this, {650, 450}, 16);
  nare_play(*this, {title, nare1, nare2, nare3, nare3_1, nare4, nare4_1, nare4_2, nare5});
  addEffectTimers(*this, {effect1, effect2, effect3, effect4});
  return true;
}

}  // namespace book
