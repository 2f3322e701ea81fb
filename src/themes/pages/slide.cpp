// One child slides down sitting; another climbs up the wrong way, and a third goes head first.
#include "blocks/storyboard.h"
#include "themes/pages/theme_frame.h"
#include "themes/themes.h"

namespace book {

bool Book4_4::setUp() {
  const Step walk = animation({"en4/e4_4/e_1_2.png", "en4/e4_4/e_1_1.png"}, 0.9);

  const TimedPicture action1{{.file = "en4/e4_4/e_1_1.png", .anchor = topLeft, .at = {-300, 262}, .opacity = 1, .z = 6},
                             {delay(9), fadeIn(0.4), together({jumpTo({207, 342}, 5, 10, 10), repeat(walk, 18)})}};
  const TimedPicture action2{{.file = "en4/e4_4/e_3.png", .anchor = topLeft, .at = {134, 469}, .opacity = 1, .z = 5},
                             {delay(14), fadeIn(0.8), blink(20, 10)}};
  const TimedPicture action3{{.file = "en4/e4_4/e_4.png", .anchor = topLeft, .at = {830, 620}, .opacity = 1, .z = 5},
                             {delay(4), fadeIn(0.8), moveTo({1040, 300}, 4), moveTo({1180, 280}, 2), fadeOut(0.5)}};
  const TimedPicture action4{{.file = "en4/e4_4/e_2.png", .anchor = topLeft, .at = {890, 580}, .opacity = 1, .z = 5},
                             {delay(18), fadeIn(0.8), moveTo({980, 399}, 4)}};
  const TimedPicture action5{{.file = "btn/xxx.png", .anchor = topLeft, .at = {160, 380}, .opacity = 1, .z = 6},
                             {delay(15), fadeIn(0.8), blink(10, 5)}};

  const Cue title{0, "bgm/en4/e_4_t.mp3"};
  const Cue nare1{3, "bgm/en4/e4_1.mp3"};
  const Cue nare2_2{5, "bgm/en4/4_effect.mp3"};
  const Cue nare2{9, "bgm/en4/e4_2.mp3"};
  const Cue nare3{15, "bgm/en4/e4_3.mp3"};
  const Cue nare4{20, "bgm/en4/e4_4.mp3"};
  const Cue nare5{25, "bgm/en4/e4_5.mp3"};
  const Cue nare6{31, "bgm/en4/e4_6.mp3"};

  addThemeFrame(*this, {.title = Title{"미끄럼틀을 타요"},
                        .initBG1_1 = backdrop("en4/e4_4/e_bg.jpg"),
                        .music = {.volume = 0.3},
                        .Ehome = exitTo<Esub4>(),
                        .controls = {.Privious = exitTo<Book4_3>(), .Replay = exitTo<Book4_4>()}});
  addPictures(*this, {action1, action2, action3, action4, action5});
  danger(*this, {1050, 300}, 19);
  nare_play(*this, {title, nare1, nare2_2, nare2, nare3, nare4, nare5, nare6});
  preloadClips({title, nare1, nare2, nare3, nare4});
  return true;
}

}  // namespace book
