// Buttons and scroll views, on the screens that have them.
#include "support/reader.h"

namespace book {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These points belong to Main1: two lie on buttons, and the third must lie on none, or the cases
// that slide off a button would prove nothing.
constexpr Vec2 helpButton{1200, 730};
constexpr Vec2 firstAidButton{1100, 200};
constexpr Vec2 nowhere{700, 600};

TEST(Buttons, OnlyATouchThatBeginsAndEndsOnOneRunsIt) {
  const struct {
    std::vector<Vec2> path;
    bool looksPressed;
  } cases[] = {{{helpButton}, true},
               {{helpButton, nowhere}, false},
               {{helpButton, nowhere, helpButton}, true},
               {{nowhere, helpButton}, false},
               {{firstAidButton, helpButton}, false}};
  Reader reader("Main1");
  for (const auto& [path, looksPressed] : cases) {
    reader.open("Main1");
    reader.stage().press(0, path.front());
    // The path's first point is dragged to as well, which moves nothing, so a path of one point is
    // a plain tap.
    for (const Vec2 point : path) reader.stage().drag(0, point);
    // The pressed picture is checked while the finger is still down. The same flag then tells
    // whether the lift runs the button, so looks and effect cannot drift apart.
    EXPECT_EQ(reader.sees("main/e_m_o3_2.png"), looksPressed);
    reader.stage().lift(0);
    reader.wait(0.1);
    EXPECT_EQ(reader.screen(), looksPressed ? "Help_page" : "Main1");
  }
}

TEST(Buttons, AFingerCanSlideToTheNextThemeOfItsRow) {
  Reader reader("Main1");
  const Vec2 second = middleOf(reader.topmost("main/c2_1.png"));
  const Vec2 third = middleOf(reader.topmost("main/c3_1.png"));
  EXPECT_THAT(third, isNear({500, 280}));
  // The middles lie one button's width and a gap of 80 apart.
  EXPECT_THAT(second, isNear({500 - reader.topmost("main/c2_1.png").size.width - 80, 280}));
  // Unlike the help button above, which ignores a touch that began elsewhere, a theme takes over
  // the finger from its neighbour, and the lift opens the third theme.
  reader.drag(second, third);
  reader.wait(0.1);
  EXPECT_THAT(reader.happenings(), ElementsAre("screen Esub3 page-turn 0.15"));
}

TEST(Buttons, OneThatSlidesFromUnderARestingFingerIsStillPressed) {
  Reader reader("Abook3");
  reader.stage().press(0, {60, 760});
  // Seven seconds are enough for the bar to slide away with its button. The finger sends no drag
  // meanwhile, so its lift still counts as one on the button.
  reader.wait(7);
  reader.stage().lift(0);
  reader.wait(0.1);
  EXPECT_EQ(reader.screen(), "Main1");
}

TEST(Buttons, EachFollowsOneFingerAndTheLaterExitWins) {
  Reader reader("Main1");
  Stage& stage = reader.stage();
  stage.press(1, helpButton);
  stage.press(2, helpButton);
  stage.press(3, firstAidButton);
  // Finger 1 already holds the help button, so finger 2 was never followed and its lift runs
  // nothing.
  stage.lift(2);
  reader.wait(0.1);
  EXPECT_THAT(reader.happenings(), IsEmpty());
  stage.lift(3);
  // No frame is run between these two lifts, so both ask for a screen before either is shown. Only
  // the later request, for the help page, becomes an event.
  stage.lift(1);
  reader.wait(0.1);
  EXPECT_THAT(reader.happenings(), ElementsAre("screen Help_page none 0"));
}

TEST(Touches, AreCancelledByASceneChangeAndIgnoredDuringATransition) {
  Reader reader("Main1");
  reader.stage().press(1, helpButton);
  reader.tap(firstAidButton);
  // Finger 1 went down on a scene that has gone since, so its lift must not open the help page.
  reader.stage().lift(1);
  reader.tap("aid/e_1.png");
  // This press falls into the cross-fade that the tap has just begun. It is ignored for good: the
  // lift after the fade does not run the button either.
  reader.stage().press(2, middleOf(reader.topmost("aid/e_1.png")));
  reader.wait(2);
  reader.stage().lift(2);
  reader.wait(0.1);
  EXPECT_THAT(reader.happenings(), ElementsAre("screen AidMain cross-fade 1"));
}

TEST(Touches, AreCancelledByTheBackgroundAndIgnoredThere) {
  Reader reader("Main1");
  reader.stage().press(1, helpButton);
  reader.rehearsal().application().onBackground();
  reader.tap(firstAidButton);
  reader.rehearsal().application().onForeground();
  // Going to the background has let go of the button, which shows its unpressed picture again
  // although finger 1 has not been lifted.
  EXPECT_TRUE(reader.sees("main/e_m_o3_1.png"));
  reader.stage().lift(1);
  reader.wait(0.1);
  EXPECT_THAT(reader.happenings(), IsEmpty());
}

TEST(Touches, CannotReachAParkedBarThroughTheLetterbox) {
  Reader reader("Abook3");
  reader.wait(7);
  // The bar has slid off the page by now. y grows upwards, so this point is above the top edge,
  // where a touch must not find the bar's home button.
  reader.tap(Vec2{60, 1050});
  EXPECT_EQ(reader.screen(), "Abook3");
}

// The first corner of the quad is the lower left one. At -901 the top of the page is in view, and
// at 0 its bottom.
double helpOffset(const Reader& reader) { return reader.topmost("main/help.jpg").quad[0].y; }

TEST(HelpPage, OpensAtItsTopAndFollowsTheFingerWithinItsLimits) {
  Reader reader("Help_page");
  EXPECT_EQ(helpOffset(reader), -901);
  // In turn: a drag down at the top limit does nothing; one of two units is too short to count;
  // 300 up moves the page by 300, and sideways not at all; one from (100, 740) leaves it where it
  // is; and a huge one stops at 0.
  const struct {
    Vec2 from, to;
    double offset;
  } drags[] = {{{600, 500}, {600, 100}, -901},
               {{600, 100}, {601, 102}, -901},
               {{600, 100}, {900, 400}, -601},
               {{100, 740}, {100, 400}, -601},
               {{600, 10}, {600, 5000}, 0}};
  for (const auto& [from, to, offset] : drags) {
    reader.drag(from, to);
    reader.wait(1);
    EXPECT_THAT(reader.topmost("main/help.jpg").quad[0], isNear({0, offset}));
  }
}

TEST(HelpPage, GlidesOnAfterAFlickAndSlowsToAStop) {
  Reader reader("Help_page");
  reader.stage().press(0, {600, 100});
  for (int frame = 1; frame <= 10; ++frame) {
    // 15 units a frame. At 60 frames a second that is 90 in a tenth of a second, so the first
    // stretch below, of less than 90, is already slower than the finger.
    reader.stage().drag(0, {600, 100.0 + 15 * frame});
    reader.wait(Rehearsal::frameTime);
  }
  reader.stage().lift(0);
  const auto travel = [&reader](Seconds duration) {
    const double before = helpOffset(reader);
    reader.wait(duration);
    return helpOffset(reader) - before;
  };
  const double first = travel(0.1);
  EXPECT_THAT(first, testing::AllOf(testing::Gt(30), testing::Lt(90)));
  EXPECT_THAT(travel(0.1), testing::AllOf(testing::Gt(0), testing::Lt(first)));
  // This stretch only lets the glide run out. The next one must then be exactly zero, not merely
  // small.
  travel(2);
  EXPECT_EQ(travel(1), 0);
}

}  // namespace
}  // namespace book
