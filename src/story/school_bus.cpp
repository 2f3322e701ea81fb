// Story 2. A child gets off the school bus: straight into the path of a car, or after waiting for it to pass.
#include "blocks/storyboard.h"
#include "story/story.h"
#include "story/story_frame.h"

namespace book {

// As in story 1, separate delays line the pictures up with the narration. The child has z 6 and
// the car z 5, so the child is drawn over the car when they meet.
bool Abook2::setUp() {
  const Step hurry = animation({"story/s2/sa_3_2.png", "story/s2/sa_3_1.png"}, 1.8);
  const Step warn = animation({"story/s2/sa_1_2.png", "story/s2/sa_1_1.png"}, 1.8);

  // The last step spins the child four full turns of 1.5 seconds, 6 in all, while the move takes
  // 5, so it goes on turning for a second where it lands.
  const TimedPicture action1{{.file = "story/s2/sa_3_1.png", .anchor = centre, .at = {549, 257}, .opacity = 1, .z = 6},
                             {fadeIn(0.8), hurry, jumpTo({580, 213}, 4, 50, 2), delay(1),
                              together({repeat(turnBy(-360, 1.5), 4), moveTo({300, 70}, 5)})}};
  // The car sets off at 2 + 1.8 = 3.8 seconds and arrives at 10.8. The ease makes it rush in and
  // slow down towards the end.
  const TimedPicture action2{{.file = "story/s2/sa_2.png", .anchor = topLeft, .at = {1280, 770}, .z = 5},
                             {delay(2), fadeIn(1.8), exponentialEaseOut(moveTo({608, 434}, 7))}};
  const TimedPicture action3{{.file = "story/s2/sa_1_2.png", .anchor = topLeft, .at = {887, 414}, .opacity = 1, .z = 6},
                             {fadeIn(0.8), delay(3), repeat(warn, 10)}};

  const Cue title{0, "bgm/s2/t2.mp3"};
  const Cue nare1{3, "bgm/s2/s2_1.mp3"};
  const Cue nare2{9, "bgm/s2/s2_2.mp3"};
  const Cue nare3{14, "bgm/s2/s2_4.mp3"};
  // Kept out of the narration list and handed to a nare_play call of its own. Its time, 4, falls
  // between nare1 at 3 and nare2 at 9.
  const Cue esound{4, "bgm/s2/s2_3.mp3"};
  const EffectTimer effect1{.sound = "bgm/effect/ding1.mp3", .interval = 1.3, .delay = 9.5, .volume = 0.7};

  addStoryFrame(*this, backdrop("story/s2/s_bg.jpg"), {.story = 2});
  addPictures(*this, {action1, action2, action3});
  danger(*this, {400, 350}, 9);
  btn_menu(*this, {.Privious = exitTo<Abook1>(), .Next = exitTo<Abook3>(), .Replay = exitTo<Abook2>()});
  nare_play(*this, {title, nare1, nare2, nare3});
  nare_play(*this, {esound});
  addEffectTimers(*this, {effect1});
  return true;
}

// Uses the same child and car pictures as the accident page, but here the child has z 4 and the
// car 5, so the car passes in front.
bool Sbook2::setUp() {
  const Step walk = animation({"story/s2/sa_3_2.png", "story/s2/sa_3_1.png"}, 0.8);

  // The child waits until 2 + 0.8 + 6 = 8.8 seconds before it steps out. The car has then driven 5
  // of its 9 seconds, from x 1280 to about 469. In the last step the flip belongs to the same
  // group as the move, so the child is mirrored as it heads back left, from x 790 to 300.
  const TimedPicture action1{
      {.file = "story/s2/sa_3_1.png", .anchor = topLeft, .at = {519, 369}, .opacity = 1, .z = 4},
      {delay(2), fadeIn(0.8), delay(6), together({repeat(walk, 5), jumpTo({790, 150}, 4, 50, 2)}), delay(1),
       together({moveTo({300, -250}, 5), flip(), repeat(walk, 11)})}};
  const TimedPicture action2{{.file = "story/s2/sa_2.png", .anchor = topLeft, .at = {1280, 770}, .z = 5},
                             {delay(2), fadeIn(1.8), moveTo({-180, -120}, 9)}};
  const TimedPicture action3{{.file = "story/s2/ss_1.png", .anchor = topLeft, .at = {887, 414}, .opacity = 1, .z = 6},
                             {fadeIn(0.8)}};

  const Cue title{0, "bgm/s2/t2.mp3", 0.8};
  const Cue nare1{4, "bgm/s2/s2_5.mp3", 0.8};
  const Cue nare2{10, "bgm/s2/s2_6.mp3", 0.8};

  // The first bar and the added bars get the same variant, so the story home button does not
  // change its size or place between them.
  addStoryFrame(*this, backdrop("story/s2/s_bg.jpg"),
                {.story = 2, .firstBar = largeStoryHome, .addedBars = largeStoryHome});
  addPictures(*this, {action1, action2, action3});
  good(*this, {700, 150}, 14);
  btn_menu(*this, {.Privious = exitTo<Abook1>(), .Next = exitTo<Abook3>(), .Replay = exitTo<Sbook2>()});
  nare_play(*this, {title, nare1, nare2});
  return true;
}

}  // namespace book
