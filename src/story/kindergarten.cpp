// Story 1. A cup stands on the playroom floor: it spills and a running child slips, or it is put away first.
#include "blocks/storyboard.h"
#include "story/story.h"
#include "story/story_frame.h"

namespace book {

namespace {

// Both pages of the story show this same picture in the same place. It starts at opacity 1, fades
// in over 1.8 seconds, plays the wave once and then repeats it 100 times; after that it rests,
// since no step follows.
TimedPicture robot() {
  const Step wave = animation({"story/s1/sa_5_2.png", "story/s1/sa_5_1.png"}, 0.8);
  return {{.file = "story/s1/sa_5_1.png", .anchor = topLeft, .at = {208, 195}, .opacity = 1, .z = 6},
          {fadeIn(1.8), wave, repeat(wave, 100)}};
}

}  // namespace

// The pictures know nothing of each other: the tale holds together only through their delays,
// which all count from the start of the page. Move one of them and the pictures, cues and sound
// that belong to the same moment must move too.
bool Abook1::setUp() {
  const Step play = animation({"story/s1/sa_1_2.png", "story/s1/sa_1_1.png"}, 1.8);
  const Step dash = animation({"story/s1/sa_2_1.png", "story/s1/sa_2_2.png", "story/s1/sa_2_1.png"}, 0.4);

  const TimedPicture cup_action{{.file = "story/s1/sa_5.png", .anchor = bottomRight, .at = {584, 162}, .z = 7},
                                {delay(6), topple(30)}};
  // Appears at 7 seconds, one second after cup_action begins to topple at 6, and is complete at 9.
  // Its z of 5 puts it beneath the children at 6 and 7.
  const TimedPicture mul{{.file = "story/s1/sa_4.png", .anchor = bottomLeft, .at = {612, 67}, .opacity = 1, .z = 5},
                         {delay(7), fadeIn(2)}};
  const TimedPicture ggr2{{.file = "story/s1/sa_1_1.png", .anchor = topLeft, .at = {329, 298}, .opacity = 1, .z = 6},
                          {fadeIn(1.8), play, repeat(play, 10)}};
  // The dash frames change while the picture moves, because together runs both at once; the fade
  // out waits until they are done.
  const TimedPicture ch1{{.file = "story/s1/sa_2_2.png", .anchor = topLeft, .at = {470, 550}, .opacity = 1, .z = 6},
                         {delay(2), fadeIn(0.4), together({repeat(dash, 7), moveTo({663, 346}, 4)}), fadeOut(1)}};
  // Fades in from 11 to 11.8 seconds and topples then. The delay of effect1, 11.5, falls inside
  // that fade.
  const TimedPicture ch2{{.file = "story/s1/ss_2.png", .anchor = bottomRight, .at = {800, 80}, .opacity = 1, .z = 7},
                         {delay(11), fadeIn(0.8), topple(30)}};

  const Cue title{0, "bgm/s1/t1.mp3", 0.8};
  const Cue nare1{4, "bgm/s1/s01_04.mp3", 0.8};
  const Cue nare2{8, "bgm/s1/s01_05.mp3", 0.8};
  const Cue nare3{12, "bgm/s1/s01_06.mp3", 0.8};
  const Cue nare4{15, "bgm/s1/s01_07.mp3", 0.8};
  const EffectTimer effect1{.sound = "bgm/effect/ding2.mp3", .interval = 1.3, .delay = 11.5, .volume = 0.7};

  // Only the bars that the scroll button adds have the safe button at y 50; the first bar keeps
  // the default of 40.
  addStoryFrame(*this, backdrop("story/s1/bg.jpg"), {.story = 1, .addedBars = {.safeAt = {1100, 50}}});
  addPictures(*this, {cup_action, mul, ggr2, ch1, ch2, robot()});
  danger(*this, {900, 250}, 9, SignLayout::split);
  // The first story has no page before it, so Privious is left unset. Replay names this very page
  // and so builds it anew.
  btn_menu(*this, {.Next = exitTo<Abook2>(), .Replay = exitTo<Abook1>()});
  nare_play(*this, {title, nare1, nare2, nare3, nare4});
  addEffectTimers(*this, {effect1});
  return true;
}

bool Sbook1::setUp() {
  // The cup starts to fade out at 1 + 1.8 + 3 = 5.8 seconds and is gone at 7.6. ggr2 fades in from
  // 5 to 5.8, so it is fully there just as the cup begins to go.
  const TimedPicture cup_action{{.file = "story/s1/sa_5.png", .anchor = bottomRight, .at = {584, 162}, .z = 7},
                                {delay(1), fadeIn(1.8), delay(3), fadeOut(1.8)}};
  const TimedPicture ggr2{{.file = "story/s1/ss1.png", .anchor = bottomLeft, .at = {320, 98}, .opacity = 1, .z = 6},
                          {delay(5), fadeIn(0.8), sineEaseIn(jumpTo({600, 300}, 5, 100, 5))}};
  const TimedPicture ch2{{.file = "story/s1/ss1_2.png", .anchor = bottomRight, .at = {800, 80}, .opacity = 1, .z = 7},
                         {delay(7), fadeIn(0.8)}};

  const Cue title{0, "bgm/s1/t1.mp3", 0.8};
  const Cue nare1{4, "bgm/s1/s01_08.mp3"};
  const Cue nare2{10, "bgm/s1/s01_09.mp3"};

  addStoryFrame(*this, backdrop("story/s1/bg.jpg"), {.story = 1});
  addPictures(*this, {cup_action, ggr2, ch2, robot()});
  good(*this, {700, 550}, 9);
  // Next leads to the accident page of story 2, not to its safe page: a safe page is entered
  // through the header bar's safe button.
  btn_menu(*this, {.Next = exitTo<Abook2>(), .Replay = exitTo<Sbook1>()});
  nare_play(*this, {title, nare1, nare2});
  return true;
}

}  // namespace book
