/*
 * Drives the application through a Reader, which opens a screen by name, taps and lets time pass,
 * and compares what was recorded with the lines expected. A screen line gives the new screen, the
 * transition and its length. Reading happenings() empties the record, so a second reading holds
 * only what came since. The launch test alone needs a display of its own, a mock.
 */
#include "support/reader.h"

namespace book {
namespace {

using testing::ElementsAre;

struct MockDisplay : Display {
  MOCK_METHOD(bool, hasView, (), (const, override));
  MOCK_METHOD(void, openView, (const std::string&, Size), (override));
  MOCK_METHOD(void, showAll, (Size), (override));
  MOCK_METHOD(void, setFrameInterval, (Seconds), (override));
};

TEST(Launch, OpensAViewOnlyWhereThereIsNoneAndStartsOnTheSplash) {
  for (const bool hasView : {false, true}) {
    // Starts away from the splash, so that the line for Intro can only come from onLaunch.
    Reader reader("Smain");
    // Made anew for each round: a mock checks its expected calls when it is destroyed.
    MockDisplay display;
    EXPECT_CALL(display, hasView).WillOnce(testing::Return(hasView));
    EXPECT_CALL(display, openView("Pavlet3_lite", Size{1280, 800})).Times(hasView ? 0 : 1);
    EXPECT_CALL(display, showAll(Size{1280, 800}));
    EXPECT_CALL(display, setFrameInterval(1.0 / 60));
    EXPECT_TRUE(reader.rehearsal().application().onLaunch(display));
    reader.wait(0.1);
    EXPECT_THAT(reader.happenings(), ElementsAre("screen Intro none 0"));
  }
}

TEST(Splash, CannotBeSkippedAndFadesIntoASilentMainMenu) {
  Reader reader("Intro");
  EXPECT_THAT(reader.names(), ElementsAre("fill", "intro/intro_bg_2.jpg", "intro/intro_o2.png", "intro/lite.png",
                                          "intro/intro_o4.png", "intro/intro_o1.png", "intro/intro_o3.png"));
  // The tap must leave no trace: at 4 s only the music lines are there, and no screen change.
  reader.tap(designArea.centre());
  reader.waitUntil(4);
  EXPECT_THAT(reader.happenings(), ElementsAre("music bgm/bplay.mp3 once", "music-volume 0.3"));
  reader.wait(0.1);
  // One frame of 60 s: were the menu to play music, its line would follow the screen change.
  reader.rehearsal().runFrame(60);
  EXPECT_THAT(reader.happenings(), ElementsAre("stop-music", "stop-effects", "screen Main1 cross-fade 1"));
}

TEST(Splash, CountsNoTimeInTheBackground) {
  Reader reader("Intro");
  reader.wait(2);
  reader.rehearsal().application().onBackground();
  reader.wait(10);
  reader.rehearsal().application().onForeground();
  // The first frame after the return claims 500 s, which must not count: 2 s before and 2 s after
  // make 4 s, still the splash, and one more frame ends it.
  reader.rehearsal().runFrame(500);
  reader.wait(2);
  EXPECT_EQ(reader.screen(), "Intro");
  reader.wait(Rehearsal::frameTime);
  EXPECT_EQ(reader.screen(), "Main1");
}

TEST(MainMenu, TheStorybookHopsTwiceAndRests) {
  Reader reader("Main1");
  // At rest y is 510, and 522 is the top of a hop: two tops by 0.9 s, rest at 1.7 s, and hopping
  // again by 22.3 s.
  for (const auto& [time, y] : {std::pair{0.3, 522.0}, {0.6, 510}, {0.9, 522}, {1.7, 510}, {22.3, 522}}) {
    reader.waitUntil(time);
    EXPECT_THAT(middleOf(reader.topmost("main/story1.png")), isNear({270, y})) << time;
  }
}

TEST(MainMenu, QuitsAtTheNextFrameAndStoresNothing) {
  Reader reader("Main1");
  reader.tap("btn/b_0.png");
  EXPECT_THAT(reader.happenings(), ElementsAre("quit"));
}

TEST(Exits, LeadWhereTheyShouldAndStopSoundOnlyWhereTheyShould) {
  const char* previous = "icon/left_off.png";
  const char* next = "icon/right_off.png";
  const char* replay = "icon/replay_off.png";
  const struct {
    const char* from;
    const char* button;
    std::string arrival;
    // Rows that leave this out expect the sound to stop.
    bool stopsAudio = true;
  } exits[] = {
      {"Main1", "main/story1.png", "Smain none 0"},
      {"Main1", "main/c10_1.png", "Esub10 page-turn 0.15", false},
      {"Main1", "btn/e_1.png", "AidMain cross-fade 1", false},
      {"Main1", "main/e_m_o3_1.png", "Help_page none 0", false},
      {"Help_page", "icon/home_off.png", "Main1 none 0", false},
      {"AidMain", "btn/c1_2.png", "Main1 none 0", false},
      {"AidMain", "aid/e_3.png", "AidBook3 none 0"},
      {"AidMain", "aid/e_5.png", "AidBook2 none 0"},
      {"AidBook1", "btn/e_1.png", "AidMain none 0"},
      {"AidBook5", replay, "AidBook5 page-turn 0.5"},
      {"Smain", "story/e_s_o7.png", "Abook7 none 0"},
      {"Sbook1", next, "Abook2 none 0"},
      {"Sbook2", previous, "Abook1 none 0"},
      {"Sbook2", replay, "Sbook2 none 0"},
      {"Abook2", next, "Abook3 none 0"},
      {"Sbook9", "btn/c2_2.png", "Smain none 0"},
      {"Book2_3", replay, "Book2_3 page-turn 0.5"},
      {"Book3_4", previous, "Book3_3 none 0"},
      {"Book3_4", next, "Book3_5 page-turn 0.5"},
  };
  Reader reader("Main1");
  for (const auto& [from, button, arrival, stopsAudio] : exits) {
    reader.open(from);
    reader.tap(button);
    const Lines happened = reader.happenings();
    EXPECT_EQ(happened.back(), "screen " + arrival) << from << ' ' << button;
    // stopsAudio counts as 1 or 0 here, so stopping twice fails as well as not at all.
    EXPECT_EQ(std::ranges::count(happened, "stop-music"), stopsAudio) << from << ' ' << button;
    EXPECT_EQ(std::ranges::count(happened, "stop-effects"), stopsAudio) << from << ' ' << button;
  }
}

}  // namespace
}  // namespace book
