// A card slides through, and four seconds later the safe or the accident page of the stored story opens.
#include "blocks/storyboard.h"
#include "engine/services.h"
#include "story/stories.h"
#include "story/story.h"

namespace book {
namespace {

// Holds only what differs between the two cards. The card's three middle stops are fixed in
// addInterstitial, so a caller sets just where it enters and where it leaves.
struct Interstitial {
  const char* title;
  const char* background;
  const char* card;
  Vec2 cardFrom;
  Vec2 cardTo;
};

// Shared by both screens. Background lies at z 100, with title and card above it at 101.
void addInterstitial(Page& page, const Interstitial& art) {
  const Picture title{.file = art.title, .anchor = bottomLeft, .at = {300, 600}, .z = 101};
  const Picture background{.file = art.background, .anchor = bottomLeft, .z = 100};
  // The card makes four moves of one second each: in to x 350, up by 50, down by 70, and out to
  // cardTo. Together they last 4 seconds, the same as the timer interval in both setUp methods, so
  // a change to one calls for a change to the other.
  const TimedPicture card{{.file = art.card, .anchor = bottomLeft, .at = art.cardFrom, .scale = 0.7, .z = 101},
                          {exponentialEaseIn(moveTo({350, 300}, 1)), moveTo({350, 350}, 1), moveTo({350, 280}, 1),
                           exponentialEaseIn(moveTo(art.cardTo, 1))}};
  addPictures(page, {{title}, {background}, card});
}

// A number that names no story opens nothing; the timer looks again four seconds later.
void openStoredStory(SceneFactory Story::*version) {
  // The pointer to member lets one function serve both screens. The exit is built and run at once,
  // in a single expression.
  if (const Story* stored = storedStory()) PageExit{stored->*version, zoomFlip(0.2)}();
}

// The story is looked up when the timer fires, not at set-up, so these functions need nothing from
// the page and can stay plain functions.
void safe_mode2() { openStoredStory(&Story::safePage); }
void accident_mode2() { openStoredStory(&Story::accidentPage); }

}  // namespace

bool SafeMode::setUp() {
  const Music safe_play{.tune = "bgm/story/safe_mode.mp3", .volume = 0.8};

  // Both stops come before BGM_play, so that they cannot hit the tune this screen is about to
  // start.
  services().audio.stopEffects();
  services().audio.stopMusic();
  BGM_play(*this, safe_play);
  addInterstitial(*this, {.title = "story/s_t.png",
                          .background = "story/s_bg.jpg",
                          .card = "story/s.png",
                          .cardFrom = {-450, 300},
                          .cardTo = {1500, 300}});
  schedule({.interval = 4}, safe_mode2);
  return true;
}

bool AccidentMode::setUp() {
  const Music accident_play{.tune = "bgm/story/accident_mode.mp3", .volume = 0.8};

  // This card runs from right to left, x 1281 to -1000, the opposite way to the safe card's -450
  // to 1500.
  addInterstitial(*this, {.title = "story/a_t.png",
                          .background = "story/a_bg.jpg",
                          .card = "story/a.png",
                          .cardFrom = {1281, 300},
                          .cardTo = {-1000, 300}});
  schedule({.interval = 4}, accident_mode2);
  BGM_play(*this, accident_play);
  return true;
}

}  // namespace book
