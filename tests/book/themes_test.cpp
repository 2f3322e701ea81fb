#include "support/reader.h"

namespace book {
namespace {

using testing::ElementsAre;

constexpr const char* playButton = "btn/btn_play.png";

// Calls back with the theme ("3"), the situation ("3_5") and its title.
template <class Check>
void forEverySituation(Reader& reader, Check check) {
  int situations = 0;
  for (int theme = 1; theme <= 10; ++theme) {
    const std::string number = std::to_string(theme);
    reader.open("Esub" + number);
    int place = 0;
    for (const std::string& title : reader.situationTitles()) {
      SCOPED_TRACE(title);
      check(number, number + '_' + std::to_string(++place), title);
      ++situations;
    }
  }
  EXPECT_EQ(situations, 44);
}

TEST(Themes, EverySituationOpensByTouchAndReturnsByBothHomeButtons) {
  Reader reader("Main1");
  forEverySituation(reader, [&](const std::string& theme, const std::string& situation, const std::string& title) {
    reader.open("Main1");
    reader.tap("main/c" + theme + "_1.png");
    reader.waitOutTransition();
    for (const auto& [button, back] : {std::pair{"btn/c3_1.png", "Esub" + theme}, {"btn/c1_2.png", "Main1"}}) {
      reader.playSituation(title);
      EXPECT_EQ(reader.screen(), "Book" + situation);
      reader.tap(button);
      EXPECT_EQ(reader.screen(), back);
    }
  });
}

TEST(Themes, EveryPreviewDragsExactlyFromItsTopToItsBottom) {
  Reader reader("Main1");
  forEverySituation(reader, [&](const std::string& theme, const std::string& situation, const std::string& title) {
    const std::string preview = "en" + theme + '/' + situation + ".jpg";
    reader.tap(title);
    reader.drag({700, 600}, {700, -2000});
    EXPECT_EQ(reader.topmost(preview).quad[3].y, previewWindow.top());
    reader.drag({700, 100}, {700, 2000});
    EXPECT_EQ(reader.topmost(preview).quad[0].y, previewWindow.y);
  });
}

TEST(ThemeMenu, ATitleGrowsUnderTheFingerAndTheSelectionFollowsIt) {
  Reader reader("Esub3");
  const auto widthOf = [&reader](const char* title) { return bounds(reader.topmost(title).quad).width; };
  EXPECT_THAT(middleOf(reader.topmost("자전거를 타요")), isNear({390, 352.5}));
  reader.stage().press(0, {390, 352});
  reader.wait(0.1);
  EXPECT_DOUBLE_EQ(widthOf("자전거를 타요"), 576);
  reader.stage().drag(0, {390, 435});
  reader.wait(0.1);
  EXPECT_DOUBLE_EQ(widthOf("자전거를 타요"), 480);
  EXPECT_DOUBLE_EQ(widthOf("비행기를 탔어요"), 576);
  reader.stage().lift(0);
  EXPECT_DOUBLE_EQ(widthOf("비행기를 탔어요"), 480);
  EXPECT_TRUE(reader.sees("en3/3_3.jpg"));
}

TEST(ThemeMenu, PreviewsScrollPastTheirLimitsAndThenDragTogetherWithinThem) {
  Reader reader("Esub10");
  reader.wait(0.25);
  EXPECT_THAT(reader.topmost("en10/10_1.jpg").quad[0], isNear({661, 30 - 413 / 2.0}));
  EXPECT_EQ(reader.topmost("en10/10_1.jpg").clip, (Rect{661, 30, 555, 630}));
  reader.tap("번개가 쳐요");
  reader.wait(0.5);
  reader.drag({700, 100}, {700, 200});
  EXPECT_THAT(reader.topmost("en10/10_1.jpg").quad[0], isNear({662, 30 - 313}));
  EXPECT_THAT(reader.topmost("en10/10_5.jpg").quad[0], isNear({661, 30 - 430}));

  reader.open("Esub3");
  reader.tap("배 위에서 장난치면 위험해요");
  reader.wait(0.5);
  EXPECT_THAT(reader.topmost("en3/3_5.jpg").quad[0], isNear({661, 30 - 553}));
  reader.drag({700, 100}, {700, 110});
  EXPECT_THAT(reader.topmost("en3/3_5.jpg").quad[0], isNear({661, 30 - 424}));
}

TEST(ThemeMenu, ACoveredPlayButtonActsAsIfItWereNotThere) {
  Reader reader("Esub7");
  reader.tap("음식을 제대로 보관해요");
  reader.wait(0.5);
  reader.drag({700, 100}, {700, 500});
  const Vec2 covered = middleOf(reader.all(playButton).at(0));
  const Vec2 newest = middleOf(reader.all(playButton).at(1));
  reader.tap(covered);
  EXPECT_EQ(reader.screen(), "Esub7");
  reader.drag(covered, covered + Vec2{0, 20});
  EXPECT_THAT(middleOf(reader.all(playButton).at(0)), isNear(covered + Vec2{0, 20}));
  reader.tap(newest + Vec2{0, 20});
  EXPECT_EQ(reader.screen(), "Book7_2");
}

TEST(ThemeMenu, AFingerOnAPlayButtonLosesItWhenAnotherFingerCoversIt) {
  Reader reader("Esub6");
  reader.wait(0.5);
  reader.stage().press(1, middleOf(reader.topmost(playButton)));
  reader.tap("축구를 해요");
  reader.stage().lift(1);
  reader.wait(0.1);
  EXPECT_EQ(reader.screen(), "Esub6");
}

TEST(ThemeMenu, TheNewestPlayButtonAnswersWhereTheWindowClipsIt) {
  Reader reader("Esub1");
  reader.drag({700, 100}, {700, 2000});
  reader.tap(Vec2{951, 790});
  EXPECT_THAT(reader.happenings(), ElementsAre("stop-music", "stop-effects", "screen Book1_1 none 0"));
}

}  // namespace
}  // namespace book
