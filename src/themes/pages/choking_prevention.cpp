// A child fools about with a mouthful of sweets and starts to cough; an adult hurries over.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book7_4::setUp() {
  const Step gobble = animation({"en7/e7_4/e_2.png", "en7/e7_4/e_1.png"}, 0.4);
  const Step cough = animation({"en7/e7_4/e_4.png", "en7/e7_4/e_3.png"}, 0.4);
  const Step hurry = animation({"en7/e7_4/e_7.png", "en7/e7_4/e_6.png"}, 0.4);

  const TimedPicture action1{{.file = "en7/e7_4/e_1.png", .anchor = topLeft, .at = {206, 599}, .z = 6},
                             {repeat(gobble, 15), fadeOut(0.4)}};
  const TimedPicture action2{{.file = "en7/e7_4/e_3.png", .anchor = topLeft, .at = {199, 614}, .opacity = 1, .z = 6},
                             {delay(12), fadeIn(0.4), repeat(cough, 15)}};
  const TimedPicture action3{{.file = "en7/e7_4/e_6.png", .anchor = topLeft, .at = {1284, 850}, .z = 6},
                             {delay(14), fadeIn(1.5), together({repeat(hurry, 10), moveTo({790, 792}, 5)})}};
  const TimedPicture action4{{.file = "en7/e7_4/e_5.png", .anchor = topLeft, .at = {55, 320}, .opacity = 0, .z = 6},
                             {delay(12), fadeIn(1.5), blink(10, 10)}};

  const Cue title{0, "bgm/en7/t7_4.mp3"};
  const Cue nare1{4, "bgm/en7/7_4_1.mp3"};
  const Cue nare2{15, "bgm/en7/7_4_2.mp3"};
  const Cue nare3{21, "bgm/en7/7_4_3.mp3"};
  const Cue nare4{27, "bgm/en7/7_4_4.mp3"};

  addThemeFrame(*this,
                {.title = Title{"질식을 예방해요"},
                 .initBG1_1 = backdrop("en7/e7_4/e_bg.jpg"),
                 .music = {.loop = true, .volume = 0.9},
                 .Ehome = exitTo<Esub7>(),
                 .controls = {.Privious = exitTo<Book7_3>(), .Next = exitTo<Book7_5>(), .Replay = exitTo<Book7_4>()}});
  addPictures(*this, {action1, action2, action3, action4});
  danger(*this, {500, 400}, 5);
  nare_play(*this, {title, nare1, nare2, nare3, nare4});
  preloadClips({title, nare1, nare2, nare3, nare4});
  return true;
}

}  // namespace book
