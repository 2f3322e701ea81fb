// A hurt arm is kept still and supported until help comes.
#include "blocks/storyboard.h"
#include "firstaid/book_frame.h"
#include "firstaid/firstaid.h"

namespace book {

// Times eight pictures and eight sounds separately from the start of the page. The first four
// pictures gather and leave together, the next two overlap, and the last two follow in turn. A
// change to one delay shifts only its own picture, so the others and the cues must be adjusted to
// match.
bool AidBook4::setUp() {
  const Step callForHelp = animation({"aid/aid4/p_8.png", "aid/aid4/p_7.png"}, 1.8);

  // Gone at 0.8 + 20 + 0.2 = 21 s. The next three pictures start later but hold for less, so that
  // they end at 21 too: 6 + 0.8 + 14 + 0.2 for action2.
  const TimedPicture action1{{.file = "aid/aid4/p_1.png", .anchor = centre, .at = {600, 430}, .opacity = 1, .z = 8},
                             {fadeIn(0.8), delay(20), fadeOut(0.2)}};
  const TimedPicture action2{{.file = "aid/aid4/p_2.png", .anchor = centre, .at = {577, 380}, .opacity = 1, .z = 8},
                             {delay(6), fadeIn(0.8), delay(14), fadeOut(0.2)}};
  const TimedPicture action3{{.file = "aid/aid4/p_3.png", .anchor = centre, .at = {577, 380}, .opacity = 1, .z = 8},
                             {delay(11), fadeIn(0.8), delay(9), fadeOut(0.2)}};
  const TimedPicture action4{{.file = "aid/aid4/p_4.png", .anchor = centre, .at = {577, 380}, .opacity = 1, .z = 8},
                             {delay(15), fadeIn(0.8), delay(5), fadeOut(0.2)}};
  const TimedPicture action5{{.file = "aid/aid4/p_5.png", .anchor = centre, .at = {650, 450}, .opacity = 1, .z = 8},
                             {delay(21), fadeIn(0.8), delay(8), fadeOut(0.2)}};
  // Comes on a second after action5, while that one still shows, and blinks to stand out beside
  // it.
  const TimedPicture action6{{.file = "aid/aid4/p_6.png", .anchor = centre, .at = {500, 400}, .opacity = 1, .z = 8},
                             {delay(22), fadeIn(0.8), blink(3, 3), delay(3), fadeOut(0.2)}};
  // Three rounds of two 1.8 s frames end near 29 + 0.3 + 10.8 + 0.2 = 40.3 s, as action8 begins to
  // appear.
  const TimedPicture action7{{.file = "aid/aid4/p_7.png", .anchor = topLeft, .at = {307, 714}, .opacity = 1, .z = 3},
                             {delay(29), fadeIn(0.3), repeat(callForHelp, 3), fadeOut(0.2)}};
  const TimedPicture action8{{.file = "aid/aid4/p_9.png", .anchor = topLeft, .at = {350, 750}, .opacity = 1, .z = 8},
                             {delay(40), fadeIn(0.8)}};

  const Cue title{0, "bgm/aid/t4.mp3"};
  const Cue nare1{3, "bgm/aid/4_1.mp3", 0.8};
  const Cue nare2{8, "bgm/aid/4_2.mp3", 0.8};
  const Cue nare3{15, "bgm/aid/4_3.mp3", 0.8};
  const Cue nare4{22, "bgm/aid/4_4.mp3", 0.8};
  const Cue nare5{31, "bgm/aid/4_5.mp3", 0.8};
  const Cue nare6{38, "bgm/aid/4_6.mp3"};
  const Cue nare7{46, "bgm/aid/4_7.mp3"};

  // The first book in reading order, so it has no Privious.
  addBookFrame(*this,
               {.topic = "골절",
                .music = {.loop = true, .volume = 0.8},
                .addedBarZ = 100,
                .controls = {.Next = exitTo<AidBook2>(pageTurn(0.5)), .Replay = exitTo<AidBook4>(pageTurn(0.5))}});
  addPictures(*this, {action1, action2, action3, action4, action5, action6, action7, action8});
  nare_play(*this, {title, nare1, nare2, nare3, nare4, nare5, nare6, nare7});
  return true;
}

}  // namespace book
