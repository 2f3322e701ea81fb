/*
 * Gives tests a reader's view of a Rehearsal: it taps and drags on the stage, looks up draws by
 * name, and tells what happened as lines of text. Events arrive through record(), which stores
 * them and notes the current screen and when it was entered. happenings() moves a mark through
 * that store, while timesOf() searches it without moving the mark.
 */
#include "support/reader.h"

#include <algorithm>
#include <regex>

#include "app/app.h"

namespace book {
namespace {

// Field names are dropped and a bool becomes a word, so a file and a false loop flag give "music
// bgm/bplay.mp3 once".
std::string describe(const Event& event) {
  std::ostringstream line;
  line << event.kind;
  for (const auto& [name, value] : event.fields) {
    if (const bool* loop = std::get_if<bool>(&value)) {
      line << (*loop ? " looped" : " once");
    } else {
      std::visit([&line](const auto& shown) { line << ' ' << shown; }, value);
    }
  }
  return line.str();
}

}  // namespace

std::string nameOf(const Draw& draw) {
  if (const auto* image = std::get_if<const Image*>(&draw.look)) return (*image)->file;
  if (const auto* text = std::get_if<Text>(&draw.look)) return text->content;
  return "fill";
}

Vec2 middleOf(const Draw& draw) { return lerp(draw.quad[0], draw.quad[2], 0.5); }

// Solves point = quad[0] + x * across + y * up, so it also holds for turned or slanted pictures.
// With across (4, 0), up (0, 2) and an offset of (1, 1), the area is 8 and the place (0.25, 0.5).
std::optional<Vec2> placeIn(const Quad& quad, Vec2 point) {
  const Vec2 across = quad[1] - quad[0];
  const Vec2 up = quad[3] - quad[0];
  const Vec2 offset = point - quad[0];
  const double area = across.x * up.y - across.y * up.x;
  if (area == 0) return std::nullopt;  // a picture shrunk to nothing, or to a line, covers no point
  const Vec2 place{(offset.x * up.y - offset.y * up.x) / area, (across.x * offset.y - across.y * offset.x) / area};
  // Lets a point on the very edge count in spite of rounding.
  const double slack = 1e-9;
  if (place.x < -slack || place.x > 1 + slack || place.y < -slack || place.y > 1 + slack) return std::nullopt;
  return place;
}

Vec2 pointAt(const Quad& quad, Vec2 place) {
  return quad[0] + (quad[1] - quad[0]) * place.x + (quad[3] - quad[0]) * place.y;
}

// The decoded pixels hold red, green, blue and, unless the picture is solid, alpha, a byte each.
SDL_Color colourAt(const Bitmap& bitmap, Vec2 place) {
  const SDL_Surface& surface = *bitmap.pixels;
  // A place of 1 would give the column just past the last, hence the limit; a hair below 0 is cut
  // to 0.
  const int column = std::min(surface.w - 1, static_cast<int>(place.x * surface.w));
  // Rows run down from the top but places run up: in 100 rows, a y of 0.25 is row 75.
  const int row = std::min(surface.h - 1, static_cast<int>((1 - place.y) * surface.h));
  const auto* pixel = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{row} * surface.pitch +
                      std::ptrdiff_t{column} * surface.format->BytesPerPixel;
  return {pixel[0], pixel[1], pixel[2], surface.format->BytesPerPixel < 4 ? Uint8{255} : pixel[3]};
}

bool isButton(const Draw& draw) {
  // The whole name must match: btn/btn_play.png is a button, btn/danger2.png is not.
  static const std::regex files(R"((btn/([bce]\d?_|btn_|scroll)|icon/|main/(c|story|e_m_o)|story/e_s_o|aid/e_\d).*)");
  return std::regex_match(nameOf(draw), files);
}

Reader::Reader(const std::string& screen, const AssetFolder& assets)
    : rehearsal_(assets, std::nullopt, log_.log, [this](const Event& event) { record(event); }) {
  open(screen);
}

void Reader::open(const std::string& screen) {
  const SceneFactory factory = findScreen(screen);
  if (factory == nullptr) throw std::invalid_argument("no screen " + screen);
  rehearsal_.open(factory);
  // What opening the screen recorded counts as told, so happenings() starts after it.
  told_ = events_.size();
}

void Reader::waitOutTransition() {
  while (rehearsal_.frame().transition != TransitionKind::none) wait(Rehearsal::frameTime);
}

void Reader::tap(Vec2 point) {
  stage().press(0, point);
  stage().lift(0);
  // Runs one frame, so that the draws looked at next show what the tap did.
  wait(Rehearsal::frameTime);
}

void Reader::drag(Vec2 from, Vec2 to) {
  stage().press(0, from);
  stage().drag(0, to);
  wait(0.5);
  stage().lift(0);
}

void Reader::playSituation(const std::string& title) {
  tap(title);
  wait(0.5);
  // Scrolls the preview by 300 to bring the play button into its window, which is checked before
  // the tap.
  drag({700, 100}, {700, 400});
  const Vec2 playButton = middleOf(topmost("btn/btn_play.png"));
  EXPECT_TRUE(previewWindow.contains(playButton)) << title;
  tap(playButton);
}

DrawList Reader::all(const std::string& name) const {
  DrawList found = draws();
  // Erasing keeps the order from bottom to top, which topmost() relies on when it takes the last.
  std::erase_if(found, [&name](const Draw& draw) { return nameOf(draw) != name; });
  return found;
}

Draw Reader::topmost(const std::string& name) const {
  const DrawList found = all(name);
  if (found.empty()) throw std::runtime_error(screen_ + " does not show " + name);
  return found.back();
}

bool Reader::sees(const std::string& name) const {
  return std::ranges::any_of(all(name), [](const Draw& draw) { return draw.opacity > 1; });
}

Lines Reader::names() const {
  Lines names;
  for (const Draw& draw : draws()) names.push_back(nameOf(draw));
  return names;
}

Lines Reader::situationTitles() const {
  Lines titles;
  for (const Draw& draw : draws()) {
    if (screen_.starts_with("Esub") && std::holds_alternative<Text>(draw.look)) titles.push_back(nameOf(draw));
  }
  return titles;
}

Lines Reader::happenings() {
  Lines lines;
  while (told_ < events_.size()) lines.push_back(describe(events_[told_++]));
  return lines;
}

std::vector<Seconds> Reader::timesOf(const std::string& happening) const {
  std::vector<Seconds> times;
  for (const Event& event : events_) {
    // Events at the very moment of entry are left out; one at 13.5 on a screen entered at 12 gives
    // 1.5.
    if (event.t > entrance_ && describe(event) == happening) times.push_back(event.t - entrance_);
  }
  return times;
}

void Reader::record(const Event& event) {
  events_.push_back(event);
  if (event.kind != "screen") return;
  screen_ = std::get<std::string>(event.fields.front().second);
  entrance_ = event.t;
}

// The same reader goes through all the screens, so its events and warnings pile up from one to the
// next.
void forEveryScreen(Reader& reader, const std::function<void()>& check) {
  for (const ScreenEntry& screen : allScreens()) {
    SCOPED_TRACE(screen.name);
    reader.open(std::string(screen.name));
    check();
  }
}

}  // namespace book
