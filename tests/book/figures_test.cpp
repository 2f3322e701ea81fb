// Where the pictures of a page show one thing against another, a child can see it: one girl in two pictures, a girl
// on a slide, or a father's fists on a boy's belly.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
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

// Where a thrust of the choking book shows Jun's torso and Dad's fists, in rows of its picture from the top.
struct Thrust {
  int torsoTop = 0;
  int torsoBottom = 0;
  Region fists;
};

Thrust measureThrust(const Shown& shown) {
  const SDL_Color shirt{60, 155, 234, 255};  // within 20 of it, his sleeves too
  const SDL_Color skin{255, 215, 186, 255};
  const SDL_Color dadsSleeve{37, 166, 165, 255};
  Thrust thrust;
  // The largest piece of blue is the shirt below Dad's arm; the cough marks lie beyond its columns.
  const Region below = largestOf(regionsOf(shown, shirt, 20));
  if (below.empty()) return thrust;
  const auto [left, right] = std::ranges::minmax(below | std::views::transform(&Pixel::column));
  thrust.torsoTop = shown.height();
  for (int row = 0; row < shown.height(); ++row) {
    for (int column = left; column <= right; ++column) {
      if (!isOf(shown.colourOf({column, row}), shirt, 20)) continue;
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
  for (Region& region : regionsOf(shown, skin, 6)) {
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

// The icons' own paints: the hospital's wall and the ambulance's red box.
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

TEST(Figures, TheHospitalBehindTheDoctorStandsOnTheGround) {
  Reader reader("AidBook4");
  reader.waitUntil(41);  // faded in
  const Shown shown(reader.topmost("aid/aid4/p_9.png"));
  const Region wall = largestOf(regionsOf(shown, hospitalWall, 6));
  ASSERT_FALSE(wall.empty());
  const Span hospital = spanOf(shown, wall);
  const std::vector<Vec2> points = shown.opaquePoints();
  const double soles = std::ranges::min(points | std::views::transform(&Vec2::y));  // of the doctor and the girl
  EXPECT_LT(hospital.bottom - soles, hospital.height() / 4) << "its foot at " << hospital.bottom;
}

}  // namespace
}  // namespace book
