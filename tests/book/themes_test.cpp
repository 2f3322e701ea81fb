/*
 * Goes through the theme menus and their situations, checking navigation, scrolling previews and
 * touch. One helper visits the situations of ten menus and hands each to a check. Another paints a
 * frame from the preview upwards over two colours, and the comparison of the results reveals gaps
 * that corner positions alone would not show. The remaining tests use fixed titles and
 * coordinates, and many of their steps start from the scroll position that the step before left
 * behind.
 */
#include <algorithm>
#include <sstream>

#include "support/canvas.h"
#include "support/reader.h"

namespace book {
namespace {

using testing::ElementsAre;

constexpr const char* playButton = "btn/btn_play.png";

// Calls back with the theme ("3"), the situation ("3_5") and its title.
template <class Check>
void forEverySituation(Reader& reader, Check check) {
  // Counts the calls, so that a menu with too few titles, or none, fails at the end instead of
  // passing unchecked.
  int situations = 0;
  for (int theme = 1; theme <= 10; ++theme) {
    const std::string number = std::to_string(theme);
    // Opened once per theme, not once per situation, so a check that stays on the menu finds the
    // previews of earlier taps still stacked beneath its own.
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

// Paints a frame from one of its draws upwards, over a plain colour that stands for whatever lay beneath.
class PaintingOver {
 public:
  std::vector<Uint32> paint(const DrawList& draws, std::size_t from, Colour beneath) {
    DrawList kept{{beneath, Transform{}.apply(designSize), designSize}};
    for (auto draw = draws.begin() + static_cast<std::ptrdiff_t>(from); draw != draws.end(); ++draw) {
      kept.push_back(*draw);
      if (const auto* image = std::get_if<const Image*>(&draw->look)) {
        // An SDL texture belongs to the renderer that made it, so the image is loaded again by
        // file name for this canvas.
        kept.back().look = &canvas_.pictures.load((*image)->file);  // this painter's own copy
      }
    }
    canvas_.pictures.finishLoading();
    canvas_.painter.paint({kept}, {designSize, designSize});
    // SDL may still hold queued drawing, so the flush has to come before the pixels are read.
    SDL_RenderFlush(canvas_.renderer.get());
    const SDL_Surface& painted = *canvas_.surface;
    const auto* pixels = static_cast<const Uint32*>(painted.pixels);
    // A copy, so that the result outlives the next paint on the same canvas. Reading width times
    // height values in one run relies on rows without padding.
    return {pixels, pixels + static_cast<std::size_t>(painted.w * painted.h)};
  }

 private:
  Canvas canvas_{1280, 800};
};

// Where two paintings differ, in design units, or nothing when they are the same.
std::string whereTheyDiffer(const std::vector<Uint32>& one, const std::vector<Uint32>& other) {
  // The bounds start inside out, so that the first differing point sets all four.
  int left = 1280;
  int right = 0;
  int bottom = 800;
  int top = 0;
  int count = 0;
  for (std::size_t index = 0; index < one.size(); ++index) {
    if (one[index] == other[index]) continue;
    const int x = static_cast<int>(index % 1280);
    // Rows run downwards while y grows upwards. Index 1281 is x 1 in the second row, so y is 799
    // and the point spans y 798 to 799.
    const int y = 800 - static_cast<int>(index / 1280);
    left = std::min(left, x);
    right = std::max(right, x + 1);
    bottom = std::min(bottom, y - 1);
    top = std::max(top, y);
    ++count;
  }
  if (count == 0) return {};
  std::ostringstream where;
  where << count << " units between x " << left << " and " << right << ", y " << bottom << " and " << top;
  return where.str();
}

TEST(Themes, EverySituationOpensByTouchAndReturnsByBothHomeButtons) {
  Reader reader("Main1");
  forEverySituation(reader, [&](const std::string& theme, const std::string& situation, const std::string& title) {
    reader.open("Main1");
    reader.tap("main/c" + theme + "_1.png");
    reader.waitOutTransition();
    // The order matters: the first button returns to the theme's menu, from which the second round
    // can play the title again.
    for (const auto& [button, back] : {std::pair{"btn/c3_1.png", "Esub" + theme}, {"btn/c1_2.png", "Main1"}}) {
      reader.playSituation(title);
      EXPECT_EQ(reader.screen(), "Book" + situation);
      reader.tap(button);
      EXPECT_EQ(reader.screen(), back);
    }
  });
}

// A picture may reach above its content, to fill the window where its scroll rests beyond the range.
TEST(Themes, EveryPreviewDragsDownToItsTopAndUpToExactlyItsBottom) {
  Reader reader("Main1");
  forEverySituation(reader, [&](const std::string& theme, const std::string& situation, const std::string& title) {
    const std::string preview = "en" + theme + '/' + situation + ".jpg";
    reader.tap(title);
    // This drag and the next cover 2600 and 1900 units, far enough that the limits of the scroll
    // stop the picture, not the end of the drag.
    reader.drag({700, 600}, {700, -2000});
    EXPECT_GE(reader.topmost(preview).quad[3].y, previewWindow.top());
    reader.drag({700, 100}, {700, 2000});
    EXPECT_EQ(reader.topmost(preview).quad[0].y, previewWindow.y);
  });
}

// The set-up preview and the one of each tap, where their scrolls come to rest, within the range or beyond it.
TEST(Themes, EveryPreviewAtRestFillsItsWindowWhateverLiesBeneath) {
  Reader reader("Main1");
  PaintingOver painting;
  const auto fillsItsWindow = [&](const std::string& preview) {
    reader.wait(0.6);
    const DrawList draws = reader.draws();
    // Searches from the top, since the set-up preview and a tapped one can share a name. If the
    // last of 5 draws matches, its index from the front is 5 - 1 = 4.
    const auto newest = std::ranges::find(draws.rbegin(), draws.rend(), preview, nameOf);
    ASSERT_NE(newest, draws.rend());
    const auto from = static_cast<std::size_t>(draws.rend() - newest - 1);
    // A point left uncovered or translucent lets the colour through and differs. The whole frame
    // is compared, so the preview and the draws above it must hide everything beneath.
    EXPECT_EQ(whereTheyDiffer(painting.paint(draws, from, {}), painting.paint(draws, from, white)), "");
  };
  forEverySituation(reader, [&](const std::string& theme, const std::string& situation, const std::string& title) {
    const std::string preview = "en" + theme + '/' + situation + ".jpg";
    if (situation == theme + "_1") {
      SCOPED_TRACE("as the menu opens");
      fillsItsWindow(preview);
    }
    reader.tap(title);
    fillsItsWindow(preview);
  });
}

TEST(ThemeMenu, ATitleGrowsUnderTheFingerAndTheSelectionFollowsIt) {
  Reader reader("Esub3");
  const auto widthOf = [&reader](const char* title) { return bounds(reader.topmost(title).quad).width; };
  EXPECT_THAT(middleOf(reader.topmost("자전거를 타요")), isNear({390, 352.5}));
  reader.stage().press(0, {390, 352});
  reader.wait(0.1);
  // A title under the finger is 1.2 times as wide, 576 instead of 480.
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
  // Halfway through a scroll of 413 units, which ends at 30 - 413.
  EXPECT_THAT(reader.topmost("en10/10_1.jpg").quad[0], isNear({661, 30 - 413 / 2.0}));
  EXPECT_EQ(reader.topmost("en10/10_1.jpg").clip, (Rect{661, 30, 555, 630}));
  reader.tap("번개가 쳐요");
  reader.wait(0.5);
  reader.drag({700, 100}, {700, 200});
  // The drag of 100 moves the older picture too, from 413 to 313 below the window's lower edge.
  EXPECT_THAT(reader.topmost("en10/10_1.jpg").quad[0], isNear({662, 30 - 313}));
  EXPECT_THAT(reader.topmost("en10/10_5.jpg").quad[0], isNear({661, 30 - 430}));

  reader.open("Esub3");
  reader.tap("배 위에서 장난치면 위험해요");
  reader.wait(0.5);
  EXPECT_THAT(reader.topmost("en3/3_5.jpg").quad[0], isNear({661, 30 - 553}));
  reader.drag({700, 100}, {700, 110});
  // Moving 10 units from 553 would leave 543, but a drag keeps to the range that the automatic
  // scroll overran, so the picture jumps to 424.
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
  // Starts on the covered button and still scrolls. The newest button moves by the same 20 units,
  // hence the offset in the tap below.
  reader.drag(covered, covered + Vec2{0, 20});
  EXPECT_THAT(middleOf(reader.all(playButton).at(0)), isNear(covered + Vec2{0, 20}));
  reader.tap(newest + Vec2{0, 20});
  EXPECT_EQ(reader.screen(), "Book7_2");
}

TEST(ThemeMenu, AFingerOnAPlayButtonLosesItWhenAnotherFingerCoversIt) {
  Reader reader("Esub6");
  reader.wait(0.5);
  reader.stage().press(1, middleOf(reader.topmost(playButton)));
  // Opens a new preview over the button while finger 1 still rests on it, so the lift that follows
  // must not start a book.
  reader.tap("축구를 해요");
  reader.stage().lift(1);
  reader.wait(0.1);
  EXPECT_EQ(reader.screen(), "Esub6");
}

TEST(ThemeMenu, TheNewestPlayButtonAnswersWhereTheWindowClipsIt) {
  Reader reader("Esub1");
  reader.drag({700, 100}, {700, 2000});
  // At y 790 the tap lies above the window, whose clip ends at 30 + 630 = 660, yet the button
  // still answers.
  reader.tap(Vec2{951, 790});
  EXPECT_THAT(reader.happenings(), ElementsAre("stop-music", "stop-effects", "screen Book1_1 none 0"));
}

}  // namespace
}  // namespace book
