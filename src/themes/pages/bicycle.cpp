// Cyclists cross the park; two of them do not look ahead and ride into each other.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book3_4::setUp() {
  const Step farRider = animation({"en3/e3_4/e1.png", "en3/e3_4/e2.png"}, 0.2);
  const Step carefulRider = animation({"en3/e3_4/e3.png", "en3/e3_4/e4.png"}, 0.2);
  const Step walksTheBicycle = animation({"en3/e3_4/e5_2.png", "en3/e3_4/e5_1.png"}, 0.2);
  const Step fromLeft = animation({"en3/e3_4/e10.png", "en3/e3_4/e9.png"}, 0.4);
  const Step leftFallen = animation({"en3/e3_4/e11.png", "en3/e3_4/e12.png"}, 0.4);
  const Step fromRight = animation({"en3/e3_4/e7.png", "en3/e3_4/e6.png"}, 0.4);
  const Step rightWobbles = animation({"en3/e3_4/e7.png", "en3/e3_4/e8.png"}, 0.4);

  const TimedPicture action1{{.file = "en3/e3_4/e2.png", .anchor = topLeft, .at = {1297, 800}, .z = 6},
                             {together({repeat(farRider, 37), moveTo({703, 800}, 15)}), delay(3),
                              together({repeat(farRider, 40), moveTo({-300, 800}, 15)})}};
  const TimedPicture action2{{.file = "en3/e3_4/e4.png", .anchor = topLeft, .at = {-200, 600}, .z = 6},
                             {together({repeat(carefulRider, 24), moveTo({403, 600}, 10)}), delay(1), fadeOut(0.1)}};
  const TimedPicture action2b{{.file = "en3/e3_4/e5_1.png", .anchor = topLeft, .at = {403, 600}, .opacity = 0, .z = 6},
                              {delay(11), fadeIn(0.2), together({repeat(walksTheBicycle, 38), moveTo({1280, 530}, 15)}),
                               delay(1), fadeOut(0.1)}};
  const TimedPicture action3{
      {.file = "en3/e3_4/e9.png", .anchor = topLeft, .at = {-352, 500}, .z = 6},
      {delay(12), fadeIn(0.1), together({repeat(fromLeft, 19), moveTo({403, 500}, 12)}), delay(1), fadeOut(0.1)}};
  const TimedPicture action3b{{.file = "en3/e3_4/e12.png", .anchor = topLeft, .at = {403, 500}, .opacity = 0, .z = 6},
                              {delay(29), fadeIn(0.2), repeat(leftFallen, 20)}};
  const TimedPicture action4{
      {.file = "en3/e3_4/e6.png", .anchor = topLeft, .at = {1352, 500}, .z = 6},
      {delay(12), fadeIn(0.1), together({repeat(fromRight, 18), moveTo({520, 500}, 15)}), delay(1), fadeOut(0.1)}};
  const TimedPicture action4b{{.file = "en3/e3_4/e8.png", .anchor = topLeft, .at = {503, 500}, .opacity = 0, .z = 6},
                              {delay(29), fadeIn(0.2), repeat(rightWobbles, 20)}};
  const TimedPicture action5{{.file = "en3/e3_4/e16_2.png", .anchor = topLeft, .at = {200, 430}, .opacity = 0, .z = 13},
                             {delay(26), fadeIn(1.5), blink(3, 3)}};
  const TimedPicture action6{{.file = "en3/e3_4/e16_1.png", .anchor = topLeft, .at = {900, 500}, .opacity = 0, .z = 13},
                             {delay(26), fadeIn(1.5), blink(3, 3)}};

  const Cue title{0, "bgm/en3/t3_4.mp3"};
  const Cue nare1{6, "bgm/en3/3_4_1.mp3"};
  const Cue nare2{12, "bgm/en3/3_4_2.mp3"};
  const Cue nare3{18, "bgm/en3/3_4_3.mp3"};
  const Cue nare4{24, "bgm/en3/3_4_4.mp3"};
  const EffectTimer effect1{.sound = "bgm/effect/bike.mp3", .interval = 4, .repeat = 7, .delay = 1, .volume = 0.7};
  const EffectTimer effect2{.sound = "bgm/effect/ding1.mp3", .interval = 1.3, .delay = 27, .volume = 0.7};

  addThemeFrame(*this, {.title = Title{"자전거를 타요", 700},
                        .initBG1_1 = backdrop("en3/e3_4/e_bg.jpg"),
                        .music = {.volume = 0.3},
                        .Ehome = exitTo<Esub3>(),
                        .controls = {.Privious = exitTo<Book3_3>(),
                                     .Next = exitTo<Book3_5>(pageTurn(0.5)),
                                     .Replay = exitTo<Book3_4>(pageTurn(0.5))}});
  addPictures(*this, {action1, action2, action2b, action3, action3b, action4, action4b, action5, action6});
  danger(*this, {600, 420}, 21);
  nare_play(*this, {title, nare1, nare2, nare3, nare4});
  preloadClips({title, nare1, nare2, nare3, nare4});
  addEffectTimers(*this, {effect1, effect2});
  return true;
}

}  // namespace book
