/*
 * Paints frames into an off-screen 640 by 640 canvas and checks the colours of the pixels that
 * come out. Tests build draws in design units, hand them to the fixture as a frame, then read
 * single points or count the pixels of a region that differ from a colour. Design coordinates grow
 * upwards from the bottom left, while the surface's rows run downwards, so reading flips them.
 */
#include "platform/pictures/painter.h"

#include "support/canvas.h"
#include "support/reader.h"

namespace book {

// The unary plus makes each channel an int, which prints as a number and not as a character. It
// stands outside the unnamed namespace so that GoogleTest can find it by argument-dependent
// lookup.
void PrintTo(Colour colour, std::ostream* out) { *out << +colour.red << ',' << +colour.green << ',' << +colour.blue; }

namespace {

constexpr Colour black{0, 0, 0};
constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};

Draw placed(Look look, Rect where) {
  const Size size{where.width, where.height};
  return {std::move(look), Transform{.origin = {where.x, where.y}}.apply(size), size};
}

// The view is square, so there is a band above and below; a design unit is half a pixel.
class PainterTest : public testing::Test, protected Canvas {
 protected:
  PainterTest() : Canvas(640, 640) {}

  void paint(const Frame& frame) {
    // Painting waits for the pictures, and the flush makes SDL carry out its queued drawing before
    // the tests read the surface's memory directly.
    pictures.finishLoading();
    painter.paint(frame, {designSize, {640, 640}});
    SDL_RenderFlush(renderer.get());
  }

  Colour at(Vec2 design) const {
    // The row is cut to a whole number before it is multiplied by the width. Design point (640,
    // 400) gives row 120 + 200 = 320 and column 320. The index counts 32-bit pixels in rows of
    // exactly 640.
    const auto index =
        static_cast<std::size_t>((120 + (800 - design.y) / 2)) * 640 + static_cast<std::size_t>(design.x / 2);
    Colour colour;
    SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[index], surface->format, &colour.red, &colour.green,
               &colour.blue);
    return colour;
  }

  int pixelsOtherThan(Colour colour, Rect region) const {
    int count = 0;
    // Starting one unit in and stepping by two takes each pixel once, at its centre: a region of
    // 200 by 60 gives 100 * 30 samples. A sample at y = 0 would fall on row 520, already in the
    // lower band.
    for (double y = region.y + 1; y < region.top(); y += 2) {
      for (double x = region.x + 1; x < region.right(); x += 2) count += at({x, y}) != colour ? 1 : 0;
    }
    return count;
  }

  void paintRedToBlue(TransitionKind kind, double progress) {
    // The new screen comes first in the frame and the old one second.
    paint({{placed(blue, designArea)}, {placed(red, designArea)}, kind, progress});
  }
};

TEST_F(PainterTest, NothingIsPaintedInTheBandsOrOutsideAClip) {
  Draw clipped = placed(blue, designArea);
  clipped.clip = Rect{100, 100, 200, 60};
  paint({{placed(red, {-500, -500, 3000, 3000}), clipped}});
  EXPECT_EQ(pixelsOtherThan(black, {0, 800, 1280, 240}) + pixelsOtherThan(black, {0, -240, 1280, 240}), 0);
  EXPECT_EQ(pixelsOtherThan(blue, *clipped.clip), 0);
  EXPECT_EQ(pixelsOtherThan(red, designArea), 100 * 30);
}

TEST_F(PainterTest, PicturesTurnAndMirrorAsTheirQuadsSay) {
  const Image& bar = pictures.load("bg/story_bar.jpg");      // cream, with a yellow line along its bottom
  const Image& flash = pictures.load("en10/e10_5/e_1.png");  // empty but for its lower right
  Draw turned = placed(&bar, {});
  // A quad's first two corners carry the picture's bottom edge, from left to right, so the yellow
  // line ends up along x = 100.
  turned.quad = {Vec2{100, 700}, {100, 100}, {460, 100}, {460, 700}};
  Draw mirrored = placed(&flash, {700, 100, 260, 350});
  mirrored.quad = {mirrored.quad[1], mirrored.quad[0], mirrored.quad[3], mirrored.quad[2]};
  paint({{turned, mirrored}});
  EXPECT_LT(at({108, 400}).blue, 100);
  EXPECT_GT(at({450, 400}).blue, 200);
  EXPECT_GT(pixelsOtherThan(black, {700, 100, 130, 175}), 100);
  EXPECT_EQ(pixelsOtherThan(black, {830, 100, 130, 350}) + pixelsOtherThan(black, {700, 275, 130, 175}), 0);
}

TEST_F(PainterTest, OnlyASolidPictureHidesWhatLiesBeneath) {
  Draw faded = placed(&pictures.load("aid/p_bg.jpg"), designArea);
  faded.opacity = 60;
  // The button is drawn first, so it has to show through both full-size pictures above it.
  paint({{placed(&pictures.load("btn/btn_play.png"), {800, 300, 124, 124}),
          placed(&pictures.load("bg/ebg.png"), designArea), faded}});
  EXPECT_GT(at({815, 362}).red, 200);
  EXPECT_LT(at({815, 362}).green, 100);
}

TEST_F(PainterTest, TextHangsFromTheTopLeftOfItsBoxAndStaysInside) {
  const Rect box{300, 300, 300, 70};
  paint({{placed(Text{"화상", 40, red}, box)}});
  EXPECT_GT(pixelsOtherThan(black, {300, 324, 84, 46}), 100);
  // Equal counts mean that no ink falls outside the smaller region.
  EXPECT_EQ(pixelsOtherThan(black, {300, 324, 84, 46}), pixelsOtherThan(black, designArea));
  paint({{placed(Text{"친구들과 유치원에서 놀아요 친구들과 유치원에서 놀아요", 40, red}, box)}});
  EXPECT_EQ(pixelsOtherThan(black, box), pixelsOtherThan(black, designArea));
}

TEST_F(PainterTest, EveryTransitionRunsFromTheOldScreenToTheNew) {
  for (const auto kind : {TransitionKind::crossFade, TransitionKind::pageTurn, TransitionKind::zoomFlip}) {
    paintRedToBlue(kind, 0);
    EXPECT_EQ(pixelsOtherThan(red, designArea), 0);
    paintRedToBlue(kind, 1);
    EXPECT_EQ(pixelsOtherThan(blue, designArea), 0);
  }
}

TEST_F(PainterTest, HalfWayACrossFadeBlendsAndAPageShowsItsBack) {
  paintRedToBlue(TransitionKind::crossFade, 0.5);
  EXPECT_NEAR(at({640, 400}).red, 127, 3);
  EXPECT_NEAR(at({640, 400}).blue, 127, 3);

  paintRedToBlue(TransitionKind::pageTurn, 0.4);
  EXPECT_EQ(at({20, 20}), red);
  // Neither screen has any green, so this can only be the back of the page.
  EXPECT_GT(at({640, 400}).green, 150);
  EXPECT_EQ(at({1200, 100}), blue);
}

TEST_F(PainterTest, AZoomFlipShowsOneScreenAtATimeWithItsNearSideLarger) {
  paintRedToBlue(TransitionKind::zoomFlip, 0.3);
  EXPECT_EQ(at({640, 400}).blue, 0);
  EXPECT_GT(pixelsOtherThan(black, {0, 0, 640, 800}), 1.2 * pixelsOtherThan(black, {640, 0, 640, 800}));
  paintRedToBlue(TransitionKind::zoomFlip, 0.7);
  EXPECT_EQ(at({640, 400}).red, 0);
  EXPECT_GT(at({640, 400}).blue, 200);
  EXPECT_EQ(at({1270, 10}), black);
}

}  // namespace
}  // namespace book
