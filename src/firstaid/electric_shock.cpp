// A child gets a shock from a socket; a friend keeps clear and fetches an adult, who cuts the power.
#include "blocks/storyboard.h"
#include "firstaid/book_frame.h"
#include "firstaid/firstaid.h"

namespace book {

// Builds the page as a fixed timeline: four two-frame animations become pictures whose opening
// delays bring them on in turn, and the sound cues carry start times of their own. Only these
// numbers keep picture and voice together, so moving one means retiming the other by hand.
bool AidBook5::setUp() {
  // The picture itself is p_1, so p_1 comes second here: each round ends on the image that fades
  // in and out.
  const Step shock = animation({"aid/aid5/p_2.png", "aid/aid5/p_1.png"}, 0.8);
  const Step keepClear = animation({"aid/aid5/p_4.png", "aid/aid5/p_3.png"}, 0.8);
  const Step cutThePower = animation({"aid/aid5/p_6.png", "aid/aid5/p_5.png"}, 0.8);
  const Step callForHelp = animation({"aid/aid5/p_8.png", "aid/aid5/p_7.png"}, 0.8);

  // At 0.8 s a frame this takes 3 + 0.3 + 6 * 1.6 + 0.2 = 13.1 s, about when the delay of action2
  // runs out.
  const TimedPicture action1{{.file = "aid/aid5/p_1.png", .anchor = topLeft, .at = {302, 517}, .z = 6},
                             {delay(3), fadeIn(0.3), repeat(shock, 6), fadeOut(0.2)}};
  const TimedPicture action2{{.file = "aid/aid5/p_3.png", .anchor = topLeft, .at = {307, 765}, .opacity = 1, .z = 6},
                             {delay(13), fadeIn(0.3), repeat(keepClear, 6), fadeOut(0.2)}};
  const TimedPicture action3{{.file = "aid/aid5/p_5.png", .anchor = topLeft, .at = {224, 760}, .opacity = 1, .z = 6},
                             {delay(23), fadeIn(0.3), repeat(cutThePower, 5), fadeOut(0.2)}};
  // With no fade-out, the last picture stays on the page.
  const TimedPicture action4{{.file = "aid/aid5/p_7.png", .anchor = topLeft, .at = {194, 730}, .opacity = 1, .z = 6},
                             {delay(32), fadeIn(0.3), repeat(callForHelp, 8)}};

  const Cue title{0, "bgm/aid/t5.mp3"};
  const Cue nare1{3, "bgm/aid/5_1.mp3", 0.8};
  const Cue nare2{11, "bgm/aid/5_2.mp3", 0.8};
  const Cue nare3{18, "bgm/aid/5_3.mp3", 0.8};
  const Cue nare4{24, "bgm/aid/5_4.mp3", 0.8};
  const Cue nare5{32, "bgm/aid/5_5.mp3", 0.8};
  const Cue nare6{38, "bgm/aid/5_6.mp3"};

  // There is no Next, as this book ends the reading order.
  addBookFrame(*this, {.topic = "감전",
                       .music = {.loop = false, .volume = 0.8},
                       .addedBarZ = 100,
                       .scrollButtonZ = 25,
                       .controls = {.Privious = exitTo<AidBook1>(), .Replay = exitTo<AidBook5>(pageTurn(0.5))}});
  addPictures(*this, {action1, action2, action3, action4});
  nare_play(*this, {title, nare1, nare2, nare3, nare4, nare5, nare6});
  return true;
}

}  // namespace book
