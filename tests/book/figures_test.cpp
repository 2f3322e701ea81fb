// Where the pictures of a page show one thing against another, a child can see it: one girl in two pictures, or a girl
// on a slide.
#include <algorithm>
#include <functional>
#include <vector>

#include "support/reader.h"

namespace book {
namespace {

// The pixels of a drawn picture, where they show in the design space.
class Shown {
 public:
  explicit Shown(const Draw& draw) : quad_(draw.quad), bitmap_(decodePicture(AssetFolder().read(nameOf(draw)))) {}

  std::optional<SDL_Color> colourAt(Vec2 point) const {
    const std::optional<Vec2> place = placeIn(quad_, point);
    if (!place) return std::nullopt;
    return book::colourAt(bitmap_, *place);
  }

  bool opaqueAt(Vec2 point) const {
    const std::optional<SDL_Color> found = colourAt(point);
    return found && found->a > 128;
  }

  // Those more than half opaque.
  std::vector<Vec2> opaquePoints() const {
    const SDL_Surface& surface = *bitmap_.pixels;
    std::vector<Vec2> points;
    for (int row = 0; row < surface.h; ++row) {
      for (int column = 0; column < surface.w; ++column) {
        const Vec2 place{(column + 0.5) / surface.w, 1 - (row + 0.5) / surface.h};
        if (book::colourAt(bitmap_, place).a > 128) points.push_back(pointAt(quad_, place));
      }
    }
    return points;
  }

 private:
  Quad quad_;
  Bitmap bitmap_;
};

double shareOf(const std::vector<Vec2>& points, const std::function<bool(Vec2)>& test) {
  return static_cast<double>(std::ranges::count_if(points, test)) / static_cast<double>(points.size());
}

TEST(Figures, TheGirlWithoutHerUmbrellaFadesInWhereTheGirlWithItStood) {
  Reader reader("Book10_5");
  reader.waitUntil(18.0);  // the one fades out from 17.9 s, the other fades in until 18.5 s
  const Shown leaving(reader.topmost("en10/e10_5/e_2.png"));
  const Shown coming(reader.topmost("en10/e10_5/e_5.png"));
  const std::vector<Vec2> points = coming.opaquePoints();
  ASSERT_FALSE(points.empty());
  // Her swinging hand and the marks of her hurry lie apart; all the rest of her lies on the other girl.
  EXPECT_GT(shareOf(points, [&](Vec2 point) { return leaving.opaqueAt(point); }), 0.8);
}

TEST(Figures, TheGirlWhoSlidesDownTheBigSlideSitsOnItAllTheWay) {
  Reader reader("Book4_4");
  const Shown ground(reader.topmost("en4/e4_4/e_bg.jpg"));
  const auto onTheSlide = [&ground](Vec2 point) {
    const SDL_Color seen = ground.colourAt(point).value_or(SDL_Color{});
    return seen.r > seen.g + 60 && seen.r > seen.b + 60;  // its red, and nothing else of the page
  };
  for (Seconds time = 5; time < 10.8; time += 0.5) {  // from the end of her fade-in to her fade-out
    reader.waitUntil(time);
    std::vector<Vec2> points = Shown(reader.topmost("en4/e4_4/e_4.png")).opaquePoints();
    ASSERT_FALSE(points.empty());
    std::ranges::sort(points, {}, &Vec2::y);
    points.resize(points.size() / 4);  // the lowest part of her, on which she sits
    EXPECT_GT(shareOf(points, onTheSlide), 0.5) << "at " << time << " s";
  }
}

}  // namespace
}  // namespace book
