/*
 * Opens story pages through a Reader and checks what follows from taps and elapsed time. A mode
 * button stores a story number and shows an interstitial, which uses that number to choose the
 * page it leads to. The later tests tie sounds, bars and signs to moments on a page's clock, so
 * the waits are part of what is being checked.
 */
#include "support/reader.h"

namespace book {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* bar = "bg/story_bar.jpg";
constexpr const char* scrollButton = "btn/scroll_1.png";
constexpr const char* safeButton = "btn/btn_safe_off.png";

TEST(StoryMode, BothModeButtonsOfEveryPageLeadToTheRightPage) {
  const struct {
    const char* button;
    std::string interstitial, version;
  } modes[] = {{safeButton, "SafeMode", "Sbook"}, {"btn/btn_acc_off.png", "AccidentMode", "Abook"}};
  Reader reader("Smain");
  for (int story = 1; story <= 10; ++story) {
    const std::string number = std::to_string(story);
    // Ten stories, two versions and two buttons make 40 cases. For story 3 the second button
    // stores 3, shows AccidentMode and ends at Abook3, whichever version it was tapped on.
    for (const std::string& page : {"Abook" + number, "Sbook" + number}) {
      for (const auto& [button, interstitial, version] : modes) {
        SCOPED_TRACE(page + " to " + interstitial);
        reader.open(page);
        reader.tap(button);
        const Lines happened = reader.happenings();
        EXPECT_EQ(happened.front(), "setting integer " + number);
        EXPECT_EQ(happened.back(), "screen " + interstitial + (page == "Abook10" ? " none 0" : " zoom-flip 0.5"));
        reader.wait(4.1);
        EXPECT_THAT(reader.happenings(), Contains("screen " + version + number + " zoom-flip 0.2"));
      }
    }
  }
}

TEST(StoryMode, AnInterstitialWaitsForANumberThatNamesAStory) {
  Reader reader("SafeMode");
  for (const int number : {0, 11, -1}) {
    // The same interstitial stays open throughout, so 12.3 seconds pass before the valid 10 is
    // written. 0 and 11 lie just outside the valid range.
    services().settings.write("integer", number);
    reader.wait(4.1);
    EXPECT_EQ(reader.screen(), "SafeMode");
  }
  services().settings.write("integer", 10);
  reader.wait(4);
  EXPECT_EQ(reader.screen(), "Sbook10");
}

TEST(StoryMode, ACueThatFallsDueDuringTheFlipStillSounds) {
  Reader reader("Abook1");
  reader.wait(2);
  reader.tap(scrollButton);
  reader.waitUntil(3.7);
  reader.tap(safeButton);
  // Called only to empty the record, so that the exact list below leaves out what the taps
  // themselves caused.
  reader.happenings();
  // Runs from 3.7 to about 4.8, past the half second of the flip. The page's own cue has to come
  // before the interstitial's music.
  reader.wait(1.1);
  EXPECT_THAT(reader.happenings(), ElementsAre("effect bgm/s1/s01_04.mp3 once", "effects-volume 0.8",
                                               "music bgm/story/safe_mode.mp3 once", "music-volume 0.8"));
}

TEST(StoryMode, ATuneStartsAfterAnExitOnlyIfItFallsDueInThatVeryFrame) {
  Reader reader("Smain");
  for (const auto& [time, tunes] : {std::pair{0.9, 0}, {1.0, 1}}) {
    reader.open("Abook3");
    reader.wait(time);
    reader.tap("btn/c1_2.png");
    // Long enough to reveal a tune that starts late. An exit at 0.9 must prevent it, while one at
    // 1.0 meets the frame in which it is due.
    reader.wait(2);
    EXPECT_EQ(std::ranges::count(reader.happenings(), "music bgm/bplay.mp3 once"), tunes);
  }
}

TEST(HeaderBars, PileUpSlideAwayOnTheirOwnClocksAndThenCostNoDrawing) {
  Reader reader("Abook3");
  reader.wait(2);
  reader.tap(scrollButton);
  reader.waitUntil(3.6);
  // The older bar is already 58 units higher than the added one, 768 against 710.
  EXPECT_THAT(reader.all(bar)[0].quad[0], isNear({0, 768}));
  EXPECT_THAT(reader.all(bar)[1].quad[0], isNear({0, 710}));
  reader.waitUntil(8);
  EXPECT_THAT(reader.names(), ElementsAre("lite/lite_bg.jpg", scrollButton));
  EXPECT_EQ(reader.topmost(scrollButton).opacity, 150);
}

TEST(HeaderBars, KeepTheOdditiesOfTheirPages) {
  const struct {
    const char* page;
    const char* button;
    // Middles of the same button on the two bars. On Abook1 the added bar holds it 10 units
    // higher; on Sbook3 the first bar holds it 25 units further left and 5 higher.
    Vec2 onFirstBar, onAddedBar;
  } cases[] = {{"Abook1", safeButton, {1100, 750}, {1100, 760}},
               {"Sbook1", safeButton, {1100, 750}, {1100, 750}},
               {"Sbook2", "btn/c2_2.png", {160, 750}, {160, 750}},
               {"Sbook3", "btn/c2_2.png", {135, 755}, {160, 750}}};
  Reader reader("Sbook6");
  reader.tap(scrollButton);
  EXPECT_TRUE(reader.sees("btn/c2_1.png"));
  for (const auto& [page, button, onFirstBar, onAddedBar] : cases) {
    reader.open(page);
    reader.tap(scrollButton);
    EXPECT_THAT(middleOf(reader.all(button).at(0)), isNear(onFirstBar)) << page;
    EXPECT_THAT(middleOf(reader.all(button).at(1)), isNear(onAddedBar)) << page;
  }
}

TEST(Signs, OnlyInTheSplitLayoutDoesTheSecondPictureHideWithTheFirst) {
  Reader reader("Smain");
  for (const auto& [page, shown] : {std::pair{"Abook1", false}, {"Abook2", true}}) {
    reader.open(page);
    // The time counts from the opening of the page, so 9 can follow the 10.25 of the previous
    // round.
    reader.waitUntil(9);
    EXPECT_FALSE(reader.sees("btn/danger3.png"));
    reader.waitUntil(10.25);  // the first picture is hidden, and the second in the shown half of its own blink
    EXPECT_FALSE(reader.sees("btn/danger2.png"));
    EXPECT_EQ(reader.sees("btn/danger4.png"), shown) << page;
  }
}

}  // namespace
}  // namespace book
