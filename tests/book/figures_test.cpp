// Where the pictures of a page show one thing against another, a child can see it: one girl in two pictures, a girl
// on a slide, a father's fists on a boy's belly or his hand on the boy's back, or a hospital on the ground.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "support/reader.h"

namespace book {
namespace {

struct Pixel {
  int column = 0;
  int row = 0;  // from the top
};
using Region = std::vector<Pixel>;

// The pixels of a drawn picture, where they show in the design space.
class Shown {
 public:
  explicit Shown(const Draw& draw) : quad_(draw.quad), bitmap_(decodePicture(AssetFolder().read(nameOf(draw)))) {}

  int width() const { return bitmap_.pixels->w; }
  int height() const { return bitmap_.pixels->h; }
  SDL_Color colourOf(Pixel pixel) const { return book::colourAt(bitmap_, placeOf(pixel)); }
  Vec2 pointOf(Pixel pixel) const { return pointAt(quad_, placeOf(pixel)); }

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
    std::vector<Vec2> points;
    for (int row = 0; row < height(); ++row) {
      for (int column = 0; column < width(); ++column) {
        if (colourOf({column, row}).a > 128) points.push_back(pointOf({column, row}));
      }
    }
    return points;
  }

 private:
  Vec2 placeOf(Pixel pixel) const { return {(pixel.column + 0.5) / width(), 1 - (pixel.row + 0.5) / height()}; }

  Quad quad_;
  Bitmap bitmap_;
};

// A paint of the book's own, more than half opaque, within a tolerance for the blended pixels at its edges.
bool isOf(SDL_Color seen, SDL_Color paint, int tolerance) {
  return seen.a > 128 && std::abs(seen.r - paint.r) <= tolerance && std::abs(seen.g - paint.g) <= tolerance &&
         std::abs(seen.b - paint.b) <= tolerance;
}

// The pixels of one paint, in pieces that touch side by side.
std::vector<Region> regionsOf(const Shown& shown, SDL_Color paint, int tolerance) {
  const int width = shown.width();
  const int height = shown.height();
  std::vector<bool> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto fresh = [&](Pixel pixel) {
    if (pixel.column < 0 || pixel.row < 0 || pixel.column >= width || pixel.row >= height) return false;
    const std::size_t index =
        static_cast<std::size_t>(pixel.row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(pixel.column);
    if (seen[index] || !isOf(shown.colourOf(pixel), paint, tolerance)) return false;
    seen[index] = true;
    return true;
  };
  std::vector<Region> regions;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (!fresh({column, row})) continue;
      Region& region = regions.emplace_back();
      std::deque<Pixel> waiting{{column, row}};
      while (!waiting.empty()) {
        const Pixel pixel = waiting.front();
        waiting.pop_front();
        region.push_back(pixel);
        for (const Pixel next : {Pixel{pixel.column + 1, pixel.row}, Pixel{pixel.column - 1, pixel.row},
                                 Pixel{pixel.column, pixel.row + 1}, Pixel{pixel.column, pixel.row - 1}}) {
          if (fresh(next)) waiting.push_back(next);
        }
      }
    }
  }
  return regions;
}

Region largestOf(const std::vector<Region>& regions) {
  const auto largest = std::ranges::max_element(regions, {}, &Region::size);
  return largest == regions.end() ? Region{} : *largest;
}

// Where a piece of a picture shows, from its top to its bottom; up is up in the design space.
struct Span {
  double top = 0;
  double bottom = 0;

  double height() const { return top - bottom; }
};

Span spanOf(const Shown& shown, const Region& region) {
  const auto [high, low] = std::ranges::minmax(region | std::views::transform(&Pixel::row));
  return {shown.pointOf({0, high}).y, shown.pointOf({0, low}).y};
}

// The frame that a picture which takes turns with others shows now.
Draw frameOf(const Reader& reader, const Lines& files) {
  const DrawList draws = reader.draws();
  const auto drawn =
      std::ranges::find_if(draws, [&](const Draw& draw) { return std::ranges::count(files, nameOf(draw)) > 0; });
  if (drawn == draws.end()) throw std::runtime_error("none of its frames is drawn");
  return *drawn;
}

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

// The paints of the choking book's figures: within 20 of Jun's shirt are his sleeves too, and within 25 of the skin its
// outline.
constexpr SDL_Color junsShirt{60, 155, 234, 255};
constexpr SDL_Color skinPaint{255, 215, 186, 255};
constexpr SDL_Color dadsSleeve{37, 166, 165, 255};
constexpr SDL_Color arrowOrange{255, 148, 64, 255};

// Where a thrust of the choking book shows Jun's torso and Dad's fists, in rows of its picture from the top.
struct Thrust {
  int torsoTop = 0;
  int torsoBottom = 0;
  Region fists;
};

Thrust measureThrust(const Shown& shown) {
  Thrust thrust;
  // The largest piece of blue is the shirt below Dad's arm; the cough marks lie beyond its columns.
  const Region below = largestOf(regionsOf(shown, junsShirt, 20));
  if (below.empty()) return thrust;
  const auto [left, right] = std::ranges::minmax(below | std::views::transform(&Pixel::column));
  thrust.torsoTop = shown.height();
  for (int row = 0; row < shown.height(); ++row) {
    for (int column = left; column <= right; ++column) {
      if (!isOf(shown.colourOf({column, row}), junsShirt, 20)) continue;
      thrust.torsoTop = std::min(thrust.torsoTop, row);
      thrust.torsoBottom = std::max(thrust.torsoBottom, row);
    }
  }
  // Dad's hands are the skin that comes out of his sleeves below the top of the torso, which leaves out the faces;
  // his fists are the front of the one that reaches furthest forward.
  const auto outOfDadsSleeve = [&](const Region& region) {
    return std::ranges::any_of(region, [&](Pixel pixel) {
      for (int across = -2; across <= 2; ++across) {
        for (int down = -2; down <= 2; ++down) {
          const Pixel near{pixel.column + across, pixel.row + down};
          if (near.column >= 0 && near.row >= 0 && near.column < shown.width() && near.row < shown.height() &&
              isOf(shown.colourOf(near), dadsSleeve, 4)) {
            return true;
          }
        }
      }
      return false;
    });
  };
  const auto front = [](const Region& region) {
    return std::ranges::max(region | std::views::transform(&Pixel::column));
  };
  std::vector<Region> hands;
  for (Region& region : regionsOf(shown, skinPaint, 6)) {
    const int top = std::ranges::min(region | std::views::transform(&Pixel::row));
    if (top > thrust.torsoTop && outOfDadsSleeve(region)) hands.push_back(std::move(region));
  }
  if (hands.empty()) return thrust;
  const Region& foremost = *std::ranges::max_element(hands, {}, front);
  const int reach = front(foremost);
  std::ranges::copy_if(foremost, std::back_inserter(thrust.fists),
                       [reach](Pixel pixel) { return pixel.column > reach - 30; });
  return thrust;
}

TEST(Figures, DadsFistsPressOnJunsBellyNotHisChestAllThroughTheThrusts) {
  Reader reader("AidBook2");
  std::map<std::string, Thrust> measured;                // the two frames of the thrusts
  for (Seconds time = 35.5; time < 47.1; time += 0.5) {  // from their fade-in to the frame that stays
    reader.waitUntil(time);
    const Draw drawn = frameOf(reader, {"aid/aid2/p_4.png", "aid/aid2/p_5.png"});
    const Shown shown(drawn);
    const Thrust& thrust = measured.try_emplace(nameOf(drawn), measureThrust(shown)).first->second;
    ASSERT_FALSE(thrust.fists.empty()) << "no fist of Dad's below the top of Jun's torso at " << time << " s";
    // Up is up in the design space.
    const double top = shown.pointOf({0, thrust.torsoTop}).y;
    const double bottom = shown.pointOf({0, thrust.torsoBottom}).y;
    double fists = 0;
    for (const Pixel pixel : thrust.fists) fists += shown.pointOf(pixel).y;
    fists /= static_cast<double>(thrust.fists.size());
    EXPECT_LT(fists, (top + bottom) / 2) << "at " << time << " s: torso " << top << " to " << bottom;
    EXPECT_GT(fists, bottom + (top - bottom) / 4) << "at " << time << " s: not at the hips";
  }
}

// The design points of a piece of a picture, or of all its pixels of one paint.
std::vector<Vec2> pointsOf(const Shown& shown, const Region& region) {
  std::vector<Vec2> points;
  std::ranges::transform(region, std::back_inserter(points), [&](Pixel pixel) { return shown.pointOf(pixel); });
  return points;
}

std::vector<Vec2> pointsOf(const Shown& shown, SDL_Color paint, int tolerance) {
  Region region;
  for (int row = 0; row < shown.height(); ++row) {
    for (int column = 0; column < shown.width(); ++column) {
      if (isOf(shown.colourOf({column, row}), paint, tolerance)) region.push_back({column, row});
    }
  }
  return pointsOf(shown, region);
}

// Where something touches Jun's back in the back blows, as he bends forward to the right: how far along it, from the
// top of his shoulders at 0 to his waist at 1, and how far out from the line between them, in design pixels.
struct Landing {
  double along = 0;
  double out = 0;
};

class JunsBack {
 public:
  explicit JunsBack(const Shown& shown) : shirt_(pointsOf(shown, junsShirt, 20)), touching_(shirt_, 3) {
    if (shirt_.empty()) return;
    // The leftmost of his blue is the back of his waist, and its highest the top of his shoulders.
    waist_ = std::ranges::min(shirt_, {}, &Vec2::x);
    shoulders_ = std::ranges::max(shirt_, {}, &Vec2::y);
  }

  bool touches(Vec2 point) const { return touching_.contains(point); }

  std::vector<Vec2> touchingOf(const std::vector<Vec2>& points) const {
    std::vector<Vec2> touching;
    std::ranges::copy_if(points, std::back_inserter(touching), [this](Vec2 point) { return touches(point); });
    return touching;
  }

  Landing landingOf(Vec2 point) const {
    const Vec2 along = shoulders_ - waist_;
    const Vec2 from = point - waist_;
    const double length = std::hypot(along.x, along.y);
    return {1 - ((from.x * along.x) + (from.y * along.y)) / (length * length),
            ((from.y * along.x) - (from.x * along.y)) / length};  // out is up and to the left
  }

 private:
  std::vector<Vec2> shirt_;
  Around touching_;
  Vec2 waist_;
  Vec2 shoulders_;
};

Vec2 centreOf(const std::vector<Vec2>& points) {
  Vec2 sum;
  for (const Vec2 point : points) sum = sum + point;
  return sum * (1.0 / static_cast<double>(points.size()));
}

// Dad's striking hand, of the skin that comes out of his sleeves and touches Jun, the highest: it comes down on him.
std::vector<Vec2> strikingHandOn(const Shown& shown, const JunsBack& back) {
  const Around outOfTheSleeves(pointsOf(shown, dadsSleeve, 4), 3);
  std::vector<Vec2> highest;
  for (const Region& region : regionsOf(shown, skinPaint, 25)) {
    const std::vector<Vec2> points = pointsOf(shown, region);
    const std::vector<Vec2> touching = back.touchingOf(points);
    if (touching.empty() || std::ranges::none_of(points, [&](Vec2 point) { return outOfTheSleeves.contains(point); })) {
      continue;
    }
    if (highest.empty() || centreOf(touching).y > centreOf(highest).y) highest = touching;
  }
  return highest;
}

TEST(Figures, TheBackBlowsLandBetweenJunsShoulderBladesAndDadsOtherArmLeavesHisBackClear) {
  const std::string atRest = "aid/aid2/p_3.png";  // the hand on his back; the other frame raises it, with the arrow
  const std::string raised = "aid/aid2/p_2.png";
  Reader reader("AidBook2");
  std::set<std::string> framesSeen;
  for (Seconds time = 24; time < 33.6; time += 0.5) {  // from the end of their fade-in to the start of their fade-out
    reader.waitUntil(time);
    const Draw drawn = frameOf(reader, {atRest, raised});
    if (!framesSeen.insert(nameOf(drawn)).second) continue;
    const Shown shown(drawn);
    const JunsBack back(shown);
    const std::vector<Vec2> landing =
        nameOf(drawn) == atRest ? strikingHandOn(shown, back) : back.touchingOf(pointsOf(shown, arrowOrange, 10));
    ASSERT_FALSE(landing.empty()) << "nothing lands on Jun's back in " << nameOf(drawn);
    // About a third of the way from his neck to his waist, clear of both and on his back, not his chest.
    const Landing where = back.landingOf(centreOf(landing));
    EXPECT_GT(where.along, 0.25) << nameOf(drawn) << ": towards his neck";
    EXPECT_LT(where.along, 0.5) << nameOf(drawn) << ": towards his waist";
    EXPECT_LT(std::abs(where.out), 10) << nameOf(drawn) << ": off his back";
    // Dad's other arm goes round him from behind his waist, and neither arm lies across his upper back.
    const std::vector<Vec2> sleeves = back.touchingOf(pointsOf(shown, dadsSleeve, 4));
    if (!sleeves.empty()) {
      const Vec2 highest = std::ranges::min(sleeves, {}, [&](Vec2 point) { return back.landingOf(point).along; });
      EXPECT_GT(back.landingOf(highest).along, 2.0 / 3)
          << nameOf(drawn) << ": Dad's sleeve at " << highest.x << ", " << highest.y;
    }
  }
  EXPECT_EQ(framesSeen, std::set<std::string>({atRest, raised}));
}

// The paints of the hospital's wall, as the icon set has it, and of the ambulance's red box.
constexpr SDL_Color hospitalWall{153, 142, 164, 255};
constexpr SDL_Color ambulanceRed{249, 47, 96, 255};

TEST(Figures, TheAmbulanceOnItsWayIsASignAboveTheHospitalNotAToyBiggerThanIt) {
  struct Wait {
    std::string screen;
    Seconds from;
    Seconds to;
    Lines frames;
  };
  for (const auto& [screen, from, to, frames] :
       {Wait{"AidBook4", 29.5, 40, {"aid/aid4/p_7.png", "aid/aid4/p_8.png"}},
        Wait{"AidBook5", 32.5, 47, {"aid/aid5/p_7.png", "aid/aid5/p_8.png"}}}) {
    Reader reader(screen);
    std::map<std::string, std::pair<Region, Region>> found;  // of each frame, the hospital's wall and the box
    for (Seconds time = from; time < to; time += 0.5) {
      reader.waitUntil(time);
      const Draw drawn = frameOf(reader, frames);
      const Shown shown(drawn);
      if (!found.contains(nameOf(drawn))) {
        found[nameOf(drawn)] = {largestOf(regionsOf(shown, hospitalWall, 6)),
                                largestOf(regionsOf(shown, ambulanceRed, 6))};
      }
      const auto& [wall, box] = found[nameOf(drawn)];
      ASSERT_FALSE(wall.empty() || box.empty()) << screen << " at " << time << " s";
      const Span hospital = spanOf(shown, wall);
      const Span ambulance = spanOf(shown, box);
      EXPECT_LT(ambulance.height(), hospital.height() / 2) << screen << " at " << time << " s";
      EXPECT_GT(ambulance.bottom, hospital.top) << screen << " at " << time << " s: off the floor, by the call";
    }
  }
}

TEST(Figures, TheHospitalStandsWholeOnTheGroundOfThePeopleBesideItAndTallerThanWhoeverStandsBeforeIt) {
  struct Seen {
    std::string screen;
    Seconds time;
    Lines frames;
    bool behindSomeone;
  };
  for (const auto& [screen, time, frames, behindSomeone] :
       {Seen{"AidBook3", 37, {"aid/aid3/p_7.png"}, false},
        Seen{"AidBook4", 30, {"aid/aid4/p_7.png", "aid/aid4/p_8.png"}, false},
        Seen{"AidBook4", 32, {"aid/aid4/p_7.png", "aid/aid4/p_8.png"}, false},
        Seen{"AidBook4", 41, {"aid/aid4/p_9.png"}, true},  // the doctor stands before it
        Seen{"AidBook5", 32.5, {"aid/aid5/p_7.png", "aid/aid5/p_8.png"}, false},
        Seen{"AidBook5", 33.3, {"aid/aid5/p_7.png", "aid/aid5/p_8.png"}, false}}) {
    Reader reader(screen);
    reader.waitUntil(time);
    const Draw drawn = frameOf(reader, frames);
    const std::string moment = (testing::Message() << screen << " at " << time << " s, " << nameOf(drawn)).GetString();
    const Shown shown(drawn);
    const Region wall = largestOf(regionsOf(shown, hospitalWall, 6));
    ASSERT_FALSE(wall.empty()) << moment;
    const Span hospital = spanOf(shown, wall);
    const auto [left, right] = std::ranges::minmax(wall | std::views::transform(&Pixel::column));
    const SDL_Color doors{187, 29, 128, 255};
    std::vector<Vec2> beside;          // what is drawn to its left and right: the people and their signs
    std::map<int, int> lowestOfDoors;  // of each column that shows its doors, their lowest row
    for (int row = 0; row < shown.height(); ++row) {
      for (int column = 0; column < shown.width(); ++column) {
        const SDL_Color colour = shown.colourOf({column, row});
        if ((column < left || column > right) && colour.a > 128) beside.push_back(shown.pointOf({column, row}));
        if (isOf(colour, doors, 8)) lowestOfDoors[column] = row;
      }
    }
    ASSERT_FALSE(beside.empty()) << moment;
    const auto [soles, highest] = std::ranges::minmax(beside | std::views::transform(&Vec2::y));
    EXPECT_NEAR(hospital.bottom, soles, 10) << moment << ": its foot against the lowest feet beside it";
    if (behindSomeone) {
      EXPECT_GT(hospital.top, highest) << moment << ": not above the head of whoever stands before it";
    }
    // Its doors stand on something of the building, not cut off by its foot.
    ASSERT_FALSE(lowestOfDoors.empty()) << moment << ": no doors";
    const auto cutOff = std::ranges::count_if(lowestOfDoors, [&](const auto& lowest) {
      const Pixel under{lowest.first, lowest.second + 1};
      return under.row >= shown.height() || shown.colourOf(under).a <= 128 || isOf(shown.colourOf(under), doors, 8);
    });
    EXPECT_EQ(cutOff, 0) << moment << ": of " << lowestOfDoors.size() << " columns of its doors";
  }
}

}  // namespace
}  // namespace book
