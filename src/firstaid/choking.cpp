// A child chokes and coughs; one adult calls 119 while the other gives back blows and abdominal thrusts.
#include "blocks/storyboard.h"
#include "firstaid/book_frame.h"
#include "firstaid/firstaid.h"

namespace book {

bool AidBook2::setUp() {
  // One cycle is two pictures of 0.5 s each. The images are loaded here, while the page is being
  // set up, not when the step starts.
  const Step cough = animation({"aid/aid2/p_7.png", "aid/aid2/p_6.png"}, 0.5);
  const Step backBlows = animation({"aid/aid2/p_3.png", "aid/aid2/p_2.png"}, 0.5);
  const Step thrusts = animation({"aid/aid2/p_4.png", "aid/aid2/p_5.png"}, 0.5);

  const TimedPicture action1{{.file = "aid/aid2/p_1.png", .anchor = topLeft, .at = {460, 650}, .opacity = 1, .z = 2},
                             {fadeIn(0.8), delay(12), fadeOut(0.8)}};
  // Eight blinks in 7 s take 0.875 s each, the first half of it hidden. The picture is visible
  // again for the 1 s delay, and its fade ends at 12.6 s, before action3 starts at 14 s.
  const TimedPicture action2{{.file = "aid/aid2/p_1_1.png", .anchor = topLeft, .at = {475, 280}, .scale = 0.9, .z = 4},
                             {delay(3), fadeIn(0.8), blink(8, 7), delay(1), fadeOut(0.8)}};
  // The picture starts as p_6, the last of the cough cycle, so the first cycle opens with a
  // visible change to p_7 and the final one leaves p_6 for the fade-out. The next two pictures
  // pair with their cycles in the same way.
  const TimedPicture action3{{.file = "aid/aid2/p_6.png", .anchor = topLeft, .at = {394, 760}, .opacity = 1, .z = 6},
                             {delay(14), fadeIn(0.8), repeat(cough, 6), delay(2), fadeOut(0.8)}};
  // It begins to appear at 23 s while action3, in the same place, fades out until 23.6 s, so one
  // blends into the other.
  const TimedPicture action4{{.file = "aid/aid2/p_2.png", .anchor = topLeft, .at = {394, 760}, .opacity = 1, .z = 6},
                             {delay(23), fadeIn(0.8), repeat(backBlows, 8), delay(2), fadeOut(0.8)}};
  // The ten cycles run from 35.8 to 45.8 s, after action4 has gone at 34.6 s. Without a fade-out,
  // p_5 stays on the page.
  const TimedPicture action5{{.file = "aid/aid2/p_5.png", .anchor = topLeft, .at = {443, 788}, .opacity = 1, .z = 6},
                             {delay(35), fadeIn(0.8), repeat(thrusts, 10)}};

  const Cue title{0, "bgm/aid/t2.mp3"};
  const Cue nare1{3, "bgm/aid/2_1.mp3", 0.8};
  const Cue nare2{9, "bgm/aid/2_2.mp3", 0.8};
  const Cue nare3{15, "bgm/aid/2_3.mp3", 0.8};
  const Cue nare4{23, "bgm/aid/2_4.mp3", 0.8};
  const Cue nare5{30, "bgm/aid/2_5.mp3", 0.8};
  const Cue nare6{35, "bgm/aid/2_6.mp3", 0.8};
  const Cue nare7{40, "bgm/aid/2_7.mp3", 0.8};

  // AidBook4 comes before this page and AidBook3 after it, so the class numbers do not give the
  // reading order. Going on and replaying pass a page turn of 0.5 s; going back passes no
  // transition.
  addBookFrame(*this, {.topic = "질식",
                       .music = {.loop = true, .volume = 1},
                       .addedBarZ = 2,
                       .controls = {.Privious = exitTo<AidBook4>(),
                                    .Next = exitTo<AidBook3>(pageTurn(0.5)),
                                    .Replay = exitTo<AidBook2>(pageTurn(0.5))}});
  addPictures(*this, {action1, action2, action3, action4, action5});
  nare_play(*this, {title, nare1, nare2, nare3, nare4, nare5, nare6, nare7});
  return true;
}

}  // namespace book
