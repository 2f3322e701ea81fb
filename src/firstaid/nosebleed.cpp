// A child with a nosebleed leans forward and pinches the nose until it stops.
#include "blocks/storyboard.h"
#include "firstaid/book_frame.h"
#include "firstaid/firstaid.h"

namespace book {

// Plays the nosebleed page on one clock: the drip, a picture that slides in, the pinch, then two
// closing pictures that stay. Each picture waits out its own delay, and the cues are timed apart
// from them, so both sets of numbers have to be changed together.
bool AidBook3::setUp() {
  const Step drip = animation({"aid/aid3/p_2.png", "aid/aid3/p_1.png"}, 0.5);
  const Step pinch = animation({"aid/aid3/p_5.png", "aid/aid3/p_4.png"}, 0.5);

  const TimedPicture action1{{.file = "aid/aid3/p_1.png", .anchor = topLeft, .at = {443, 588}, .opacity = 1, .z = 6},
                             {fadeIn(0.8), repeat(drip, 7), fadeOut(0.2)}};
  // Starts far to the right at x 1680 and slows as it reaches its place, at 6 + 0.8 + 7 = 13.8 s,
  // just before nare2_1 at 14. It holds for 7 s and is gone by 21.3, ahead of action3 at 22.
  const TimedPicture action2{
      {.file = "aid/aid3/p_3.png", .anchor = centre, .at = {1680, 770}, .opacity = 1, .scale = 0.9, .z = 7},
      {delay(6), fadeIn(0.8), exponentialEaseOut(moveTo({608, 334}, 7)), delay(7), fadeOut(0.5)}};
  // Takes the same spot as the drip, which ended at about 8 s. Twelve rounds of two 0.5 s frames
  // bring it to 35.3 s, clear of action4 at 36.
  const TimedPicture action3{{.file = "aid/aid3/p_4.png", .anchor = topLeft, .at = {443, 588}, .opacity = 1, .z = 6},
                             {delay(22), fadeIn(0.8), repeat(pinch, 12), fadeOut(0.5)}};
  const TimedPicture action4{{.file = "aid/aid3/p_7.png", .anchor = topLeft, .at = {443, 750}, .opacity = 1, .z = 6},
                             {delay(36), fadeIn(0.8)}};
  const TimedPicture action5{{.file = "aid/aid3/p_6.png", .anchor = topLeft, .at = {343, 600}, .opacity = 1, .z = 6},
                             {delay(39), fadeIn(0.8), blink(8, 12)}};

  const Cue title{0, "bgm/aid/t3.mp3"};
  const Cue nare1{3, "bgm/aid/a3_1.mp3"};
  const Cue nare2{8, "bgm/aid/a3_2_1.mp3"};
  const Cue nare2_1{14, "bgm/aid/a3_2_2.mp3"};
  const Cue nare3{21, "bgm/aid/a3_3.mp3"};
  const Cue nare4{29, "bgm/aid/a3_4.mp3"};
  const Cue nare5{37, "bgm/aid/a3_5.mp3"};
  const Cue nare6{43, "bgm/aid/a3_6.mp3"};

  // The bar's z of 2 is lower than that of the pictures, 6 and 7, unlike the 100 in the fracture
  // book.
  addBookFrame(*this, {.topic = "지혈(코피)",
                       .music = {.loop = true, .volume = 1},
                       .addedBarZ = 2,
                       .controls = {.Privious = exitTo<AidBook2>(pageTurn(0.5)),
                                    .Next = exitTo<AidBook1>(pageTurn(0.5)),
                                    .Replay = exitTo<AidBook3>(pageTurn(0.5))}});
  addPictures(*this, {action1, action2, action3, action4, action5});
  nare_play(*this, {title, nare1, nare2, nare2_1, nare3, nare4, nare5, nare6});
  return true;
}

}  // namespace book
