// A picture whose drawing runs off its canvas is cut straight along that side, so no screen may show the side.
#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <tuple>

#include "app/app.h"
#include "platform/pictures/bitmap.h"
#include "support/reader.h"

namespace book {
namespace {

// What the asset builder writes beside the assets: each picture that runs off, and the sides it does so on.
std::map<std::string, Lines> picturesThatRunOff() {
  std::map<std::string, Lines> sides;
  std::ifstream listing(BOOK_RUNNING_OFF);
  for (std::string line; std::getline(listing, line);) {
    std::istringstream words(line);
    std::string file;
    words >> file;
    for (std::string side; words >> side;) sides[file].push_back(side);
  }
  return sides;
}

// The ends of a side of a picture, on the screen.
std::pair<Vec2, Vec2> sideOf(const Quad& quad, const std::string& side) {
  if (side == "left") return {quad[0], quad[3]};
  if (side == "right") return {quad[1], quad[2]};
  if (side == "top") return {quad[3], quad[2]};
  return {quad[0], quad[1]};
}

class Covers {
 public:
  // Whether an opaque draw hides the point, as it does where its picture is more than half opaque.
  bool hides(const Draw& draw, Vec2 point) {
    if (draw.opacity != opaque || (draw.clip && !draw.clip->contains(point))) return false;
    const std::optional<Vec2> place = placeIn(draw.quad, point);
    if (!place || std::holds_alternative<Text>(draw.look)) return false;
    const auto* image = std::get_if<const Image*>(&draw.look);
    if (image == nullptr) return true;
    const Bitmap& bitmap = pixelsOf((*image)->file);
    return bitmap.solid || colourAt(bitmap, *place).a > 128;
  }

 private:
  const Bitmap& pixelsOf(const std::string& file) {
    auto found = pixels_.find(file);
    if (found == pixels_.end()) found = pixels_.emplace(file, decodePicture(assets_.read(file))).first;
    return found->second;
  }

  AssetFolder assets_;
  std::map<std::string, Bitmap> pixels_;
};

// A point of the side that the child could see: in the view and the picture's clip, with nothing opaque above it.
std::optional<Vec2> shownPointOf(const DrawList& draws, std::size_t index, const std::string& side, Covers& covers) {
  const Draw& draw = draws[index];
  const auto [from, to] = sideOf(draw.quad, side);
  const Rect view{0.5, 0.5, designSize.width - 1, designSize.height - 1};  // a side along the view's edge is out
  const int points = 2 + static_cast<int>(length(to - from) / 4);
  for (int step = 0; step < points; ++step) {
    const Vec2 point = lerp(from, to, static_cast<double>(step) / (points - 1));
    if (!view.contains(point) || (draw.clip && !draw.clip->contains(point))) continue;
    const auto above = std::span(draws).subspan(index + 1);
    if (std::ranges::none_of(above, [&](const Draw& over) { return covers.hides(over, point); })) return point;
  }
  return std::nullopt;
}

std::string describe(const std::string& screen, Seconds time, const std::string& file, const std::string& side,
                     Vec2 point) {
  std::ostringstream line;
  line << screen << " at " << time << " s: the " << side << " side of " << file << " shows at (" << point.x << ", "
       << point.y << ")";
  return line.str();
}

// Each screen plays on its own until nothing has changed for a while, or for as long as the longest page lasts.
TEST(DefaultAssets, NoScreenShowsASideThatAPictureRunsOffOn) {
  const std::map<std::string, Lines> runningOff = picturesThatRunOff();
  ASSERT_FALSE(runningOff.empty()) << BOOK_RUNNING_OFF;
  const Seconds sample = 0.1;
  const Seconds stillForLong = 60;
  const Seconds longestPage = 200;
  Covers covers;
  std::set<std::string> shown;
  // The first moment of each side of each picture on each screen.
  std::map<std::tuple<std::string, std::string, std::string>, std::string> cuts;
  Reader reader("Intro");
  for (const ScreenEntry& screen : allScreens()) {
    reader.open(std::string(screen.name));
    DrawList last;
    Seconds still = 0;
    for (Seconds time = 0; time < longestPage && still < stillForLong; time += sample) {
      const DrawList draws = reader.draws();
      still = draws == last ? still + sample : 0;
      for (std::size_t index = 0; index < draws.size(); ++index) {
        const auto found = runningOff.find(nameOf(draws[index]));
        if (found == runningOff.end() || draws[index].opacity == 0) continue;
        shown.insert(found->first);
        for (const std::string& side : found->second) {
          if (const auto point = shownPointOf(draws, index, side, covers)) {
            const std::string name(screen.name);
            cuts.try_emplace(std::tuple(name, found->first, side), describe(name, time, found->first, side, *point));
          }
        }
      }
      last = draws;
      reader.rehearsal().runFrame(sample);
    }
  }
  for (const auto& [where, cut] : cuts) ADD_FAILURE() << cut;
  for (const auto& [file, sides] : runningOff) EXPECT_TRUE(shown.contains(file)) << file << " is on no screen";
}

}  // namespace
}  // namespace book
