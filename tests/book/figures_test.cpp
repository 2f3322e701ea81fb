// Where the pictures of a page show one thing against another, a child can see it: one girl in two pictures, or a girl
// on a slide.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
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

// The girl who lets go of her umbrella on the lightning page: the one with it runs in two frames, and the fade to the
// one without it runs across both.
const std::vector<std::string> withHerUmbrella{"en10/e10_5/e_2.png", "en10/e10_5/e_3.png"};
const std::string withoutIt = "en10/e10_5/e_5.png";
const std::string theUmbrella = "en10/e10_5/e_6.png";

Draw drawnOf(const Reader& reader, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!reader.all(name).empty()) return reader.topmost(name);
  }
  throw std::runtime_error(reader.screen() + " shows none of " + names.front() + " and the others");
}

// Neither more than half opaque, or both and of nearly one colour.
bool alike(std::optional<SDL_Color> one, std::optional<SDL_Color> other) {
  const auto solid = [](std::optional<SDL_Color> colour) { return colour && colour->a > 128; };
  if (!solid(one) || !solid(other)) return solid(one) == solid(other);
  return std::abs(one->r - other->r) + std::abs(one->g - other->g) + std::abs(one->b - other->b) < 48;
}

// The colour of her hands and face, or of their outline.
bool skin(SDL_Color colour) {
  return colour.r > 200 && colour.g > 170 && colour.r - colour.b > 25 && colour.r - colour.b < 80;
}

// The purple of the umbrella's canopy and shaft, not the brown of its hook, nor anything of the girl who holds it.
bool purple(SDL_Color colour) { return colour.b > colour.r + 20 && colour.b > colour.g + 40; }

// The whole design pixels within a reach of some points.
class Around {
 public:
  Around(const std::vector<Vec2>& points, int reach) : inside_(static_cast<std::size_t>(width) * height) {
    for (const Vec2 point : points) {
      for (int down = -reach; down <= reach; ++down) {
        for (int across = -reach; across <= reach; ++across) {
          if (across * across + down * down <= reach * reach) {
            mark(point + Vec2{static_cast<double>(across), static_cast<double>(down)});
          }
        }
      }
    }
  }

  bool contains(Vec2 point) const {
    const std::optional<std::size_t> index = indexOf(point);
    return index && inside_[*index];
  }

 private:
  static constexpr int width = 1280;
  static constexpr int height = 800;

  static std::optional<std::size_t> indexOf(Vec2 point) {
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    if (x < 0 || x >= width || y < 0 || y >= height) return std::nullopt;
    return (static_cast<std::size_t>(y) * width) + static_cast<std::size_t>(x);
  }

  void mark(Vec2 point) {
    if (const std::optional<std::size_t> index = indexOf(point)) inside_[*index] = true;
  }

  std::vector<bool> inside_;
};

// Where the umbrella waits once it has faded in, before it flies off, and the hand beside it.
Around theUmbrellaAndHerHand() {
  Reader reader("Book10_5");
  reader.waitUntil(18.45);
  return {Shown(reader.topmost(theUmbrella)).opaquePoints(), 10};
}

TEST(Figures, TheGirlWhoLetsGoOfHerUmbrellaChangesInNothingElseAllThroughTheFadeInBothRunningFrames) {
  const Around umbrellaAndHand = theUmbrellaAndHerHand();
  Reader reader("Book10_5");
  std::set<std::string> framesSeen;
  for (int tenth = 171; tenth <= 181; ++tenth) {  // the one fades in from 17 s, the other is gone at 18.2 s
    const Seconds time = tenth / 10.0;
    reader.waitUntil(time);
    const Draw leaving = drawnOf(reader, withHerUmbrella);
    framesSeen.insert(nameOf(leaving));
    const Shown with(leaving);
    const Shown without(reader.topmost(withoutIt));
    std::vector<Vec2> points = with.opaquePoints();
    std::ranges::copy(without.opaquePoints(), std::back_inserter(points));
    std::erase_if(points, [&](Vec2 point) { return umbrellaAndHand.contains(point); });
    ASSERT_FALSE(points.empty());
    // A second face, a third arm or a foot apart shows as a share of her that the two do not draw alike.
    EXPECT_LT(shareOf(points, [&](Vec2 point) { return !alike(with.colourAt(point), without.colourAt(point)); }), 0.01)
        << nameOf(leaving) << " at " << time << " s";
  }
  EXPECT_EQ(framesSeen, std::set<std::string>(withHerUmbrella.begin(), withHerUmbrella.end()));
}

TEST(Figures, TheUmbrellaThatFliesOffStartsAsTheOneInHerHandAndHangsOverNoneOfHer) {
  Reader reader("Book10_5");
  for (int tenth = 181; tenth <= 185; ++tenth) {  // from its fade-in until it flies off
    const Seconds time = tenth / 10.0;
    reader.waitUntil(time);
    const Shown umbrella(reader.topmost(theUmbrella));
    const std::vector<Vec2> points = umbrella.opaquePoints();
    ASSERT_FALSE(points.empty());
    if (time < 18.2) {  // the girl with the umbrella is still fading out, in the frame that she ends on
      const Shown held(reader.topmost(withHerUmbrella.front()));
      EXPECT_GT(shareOf(points, [&](Vec2 point) { return alike(umbrella.colourAt(point), held.colourAt(point)); }), 0.9)
          << "at " << time << " s";
    }
    // It starts at her hand, which has let go, and over nothing else of her: not her hair, face or clothes.
    const Shown her(reader.topmost(withoutIt));
    const auto overHer = [&](Vec2 point) { return her.opaqueAt(point); };
    const auto overAllButHerHand = [&](Vec2 point) { return overHer(point) && !skin(*her.colourAt(point)); };
    EXPECT_LT(shareOf(points, overHer), 0.05) << "at " << time << " s";
    EXPECT_LT(shareOf(points, overAllButHerHand), 0.005) << "at " << time << " s";
  }
}

TEST(Figures, TheUmbrellaThatSheLetsGoLandsOnItsSideNotStandingOnItsHook) {
  Reader reader("Book10_5");
  reader.waitUntil(25);  // it has come to rest at 21 s
  const Shown umbrella(reader.topmost(theUmbrella));
  std::vector<Vec2> points = umbrella.opaquePoints();
  ASSERT_FALSE(points.empty());
  std::ranges::sort(points, {}, &Vec2::y);
  points.resize(points.size() / 10);  // the lowest part of it, on which it rests
  EXPECT_GT(shareOf(points, [&](Vec2 point) { return purple(*umbrella.colourAt(point)); }), 0.3);
}

TEST(Figures, TheGirlHoldsHerUmbrellaUpHighWhenSheIsToldThatThatIsDangerous) {
  Reader reader("Book10_5");
  std::set<std::string> framesSeen;
  for (const Seconds time : {13.0, 13.4}) {  // the sentence starts at 13 s, and the frames take turns
    reader.waitUntil(time);
    const Draw drawn = drawnOf(reader, withHerUmbrella);
    framesSeen.insert(nameOf(drawn));
    const Shown held(drawn);
    std::vector<Vec2> canopy;
    double topOfHer = -1;  // her hair, or whatever else of hers is highest
    for (const Vec2 point : held.opaquePoints()) {
      if (purple(*held.colourAt(point))) {
        canopy.push_back(point);
      } else {
        topOfHer = std::max(topOfHer, point.y);
      }
    }
    ASSERT_FALSE(canopy.empty());
    // Most of it over the top of her head, not beside her face.
    EXPECT_GT(shareOf(canopy, [&](Vec2 point) { return point.y > topOfHer; }), 0.5) << nameOf(drawn) << " at " << time;
  }
  EXPECT_EQ(framesSeen, std::set<std::string>(withHerUmbrella.begin(), withHerUmbrella.end()));
}

TEST(Figures, TheUmbrellaThatSheLetsGoComesToRestWholeInViewWithNothingOverIt) {
  Reader reader("Book10_5");
  reader.waitUntil(29.5);  // it has come to rest at 21 s, and she runs indoors until now
  const DrawList draws = reader.draws();
  const auto umbrella = std::ranges::find_if(draws, [](const Draw& draw) { return nameOf(draw) == theUmbrella; });
  ASSERT_NE(umbrella, draws.end());
  const std::vector<Vec2> points = Shown(*umbrella).opaquePoints();
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(shareOf(points, [](Vec2 point) { return point.x < 0 || point.x > 1280 || point.y < 0 || point.y > 800; }),
            0);
  // The buttons are drawn above it: the previous button stands beside where it lands.
  for (auto above = std::next(umbrella); above != draws.end(); ++above) {
    if (!std::holds_alternative<const Image*>(above->look)) continue;
    const Shown over(*above);
    EXPECT_EQ(shareOf(points, [&](Vec2 point) { return over.opaqueAt(point); }), 0) << nameOf(*above);
  }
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
