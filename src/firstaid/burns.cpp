// A scalded hand is held under cool running water, and an adult comes to help.
#include "blocks/storyboard.h"
#include "firstaid/book_frame.h"
#include "firstaid/firstaid.h"

namespace book {

bool AidBook1::setUp() {
  // One beat takes 1 s, so the four beats of action1 end at 4.8 s and its fade at 5.6 s.
  const Step pulse = sequence({scaleTo(0.8, 0.5), scaleTo(1.1, 0.5)});
  // One round takes 1.2 s and ends faded out; eight rounds from second 6 last until 15.6 s, just
  // after action4 begins to appear.
  const Step pour = sequence({fadeIn(0.8), fadeOut(0.4)});
  // Both targets are fixed points, so the first round sets out from the picture's own place and
  // later rounds from {360, 710}.
  const Step sway = sequence({moveTo({540, 690}, 2), moveTo({360, 710}, 2)});

  const TimedPicture action1{{.file = "aid/aid1/p_2.png", .anchor = centre, .at = {600, 450}, .opacity = 1, .z = 8},
                             {fadeIn(0.8), repeat(pulse, 4), fadeOut(0.8)}};
  // The move runs from 4.8 to 11.8 s, but the easing covers half the way in its first 0.7 s. The
  // picture then stays at the target.
  const TimedPicture action2{
      {.file = "aid/aid1/p_7.png", .anchor = centre, .at = {1680, 770}, .opacity = 1, .scale = 0.9, .z = 7},
      {delay(4), fadeIn(0.8), exponentialEaseOut(moveTo({608, 334}, 7))}};
  const TimedPicture action3{{.file = "aid/aid1/p_4.png", .anchor = topLeft, .at = {348, 800}, .opacity = 1, .z = 8},
                             {delay(6), repeat(pour, 8)}};
  const TimedPicture action4{{.file = "aid/aid1/p_6.png", .anchor = topLeft, .at = {450, 480}, .opacity = 1, .z = 8},
                             {delay(15), fadeIn(0.8), delay(7), fadeOut(1.2)}};
  // Three sways of 4 s follow the fade and end at 38.8 s. With no fade-out the picture stays on
  // the page.
  const TimedPicture action5{
      {.file = "aid/aid1/p_9.png", .anchor = topLeft, .at = {437, 700}, .opacity = 1, .scale = 0.6, .z = 10},
      {delay(26), fadeIn(0.8), repeat(sway, 3)}};

  const Cue title{0, "bgm/aid/t1.mp3"};
  const Cue nare1{6, "bgm/aid/a1_1.mp3", 0.8};
  const Cue nare2{13, "bgm/aid/a1_2.mp3", 0.8};
  const Cue nare3{22, "bgm/aid/a1_3.mp3", 0.8};
  const Cue nare4{31, "bgm/aid/a1_4.mp3", 0.8};
  const Cue nare5{39, "bgm/aid/a1_5.mp3", 0.8};

  // The neighbours do not follow the class numbers: AidBook3 comes before this page and AidBook5
  // after it. A change of order has to be made in the neighbours' controls as well. The unnamed
  // scrollButtonZ stays 0.
  addBookFrame(*this, {.topic = "화상",
                       .music = {.loop = false, .volume = 1},
                       .addedBarZ = 2,
                       .controls = {.Privious = exitTo<AidBook3>(),
                                    .Next = exitTo<AidBook5>(pageTurn(0.5)),
                                    .Replay = exitTo<AidBook1>(pageTurn(0.5))}});
  addPictures(*this, {action1, action2, action3, action4, action5});
  nare_play(*this, {title, nare1, nare2, nare3, nare4, nare5});
  return true;
}

}  // namespace book
