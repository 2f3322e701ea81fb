// Plays the book as a child does: real touches through real hit-testing, on a stepped clock.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/pictures/bitmap.h"
#include "rehearse/rehearsal.h"
#include "support/recorded_log.h"

namespace book {

using Lines = std::vector<std::string>;

std::string nameOf(const Draw& draw);  // its file or its text
Vec2 middleOf(const Draw& draw);
// Where a point falls in a picture, from 0 to 1 across and up its own corners, if it falls within; and back.
std::optional<Vec2> placeIn(const Quad& quad, Vec2 point);
Vec2 pointAt(const Quad& quad, Vec2 place);
// The colour of decoded pixels at such a place; opaque where they have no alpha.
SDL_Color colourAt(const Bitmap& bitmap, Vec2 place);
bool isButton(const Draw& draw);

inline constexpr Rect previewWindow{661, 30, 554, 630};

inline testing::Matcher<Vec2> isNear(Vec2 point, double tolerance = 1e-6) {
  return testing::AllOf(testing::Field("x", &Vec2::x, testing::DoubleNear(point.x, tolerance)),
                        testing::Field("y", &Vec2::y, testing::DoubleNear(point.y, tolerance)));
}

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ',' << point.y << ')'; }

class Reader {
 public:
  explicit Reader(const std::string& screen, const AssetFolder& assets = AssetFolder());

  void open(const std::string& screen);
  void wait(Seconds duration) { rehearsal_.wait(duration); }
  void waitUntil(Seconds onThisScreen) { wait(onThisScreen - (rehearsal_.now() - entrance_)); }
  void waitOutTransition();

  // Both run the frame that follows. A name is that of the topmost picture or text; it throws if there is none.
  void tap(Vec2 point);
  void tap(const std::string& name) { tap(middleOf(topmost(name))); }

  void drag(Vec2 from, Vec2 to);                 // rests before it lifts, so nothing glides
  void playSituation(const std::string& title);  // title, drag, play button

  const std::string& screen() const { return screen_; }
  DrawList draws() const { return rehearsal_.frame().draws; }
  DrawList all(const std::string& name) const;
  Draw topmost(const std::string& name) const;
  bool sees(const std::string& name) const;  // more than faintly
  Lines names() const;                       // of all draws, bottom to top
  Lines situationTitles() const;             // none outside a theme menu

  // What happened since the last call, such as "music bgm/bplay.mp3 once".
  Lines happenings();
  std::vector<Seconds> timesOf(const std::string& happening) const;  // on the clock of the current screen
  const std::vector<Event>& events() const { return events_; }
  Lines warnings() const { return log_.warnings(); }

  Rehearsal& rehearsal() { return rehearsal_; }
  Stage& stage() { return rehearsal_.stage(); }

 private:
  void record(const Event& event);

  RecordedLog log_;
  std::vector<Event> events_;
  std::size_t told_ = 0;
  std::string screen_;
  Seconds entrance_ = 0;
  mutable Rehearsal rehearsal_;  // looking finishes the loading of pictures
};

// Opens each screen in turn.
void forEveryScreen(Reader& reader, const std::function<void()>& check);

}  // namespace book
