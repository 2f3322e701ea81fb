// Stories 3 to 10, which this edition leaves out.
#include "blocks/button.h"
#include "blocks/placeholder.h"
#include "story/story.h"
#include "story/story_frame.h"

namespace book {
namespace {

// Passes controlsZ in place of the default bar depth of 2, which is meant for full pages. No
// btn_menu is added here, so the header bar's buttons are the way on that this function provides.
bool placeholder(Page& page, const StoryFrame& frame) {
  addStoryFrame(page, placeholderBackdrop(), frame, controlsZ);
  return true;
}

// Moves the button but keeps its default scale of 0.8; largeStoryHome has the same position with
// scale 1.
constexpr BarVariant movedStoryHome{.storyHomeAt = {160, 40}};
// This is also the picture that storyBar uses for the pressed state, so the button looks alike
// whether it is held or not.
constexpr BarVariant sunkenStoryHome{.storyHomePicture = "btn/c2_1.png"};

}  // namespace

bool Abook3::setUp() { return placeholder(*this, {.story = 3}); }
bool Abook4::setUp() { return placeholder(*this, {.story = 4}); }
bool Abook5::setUp() { return placeholder(*this, {.story = 5}); }
bool Abook6::setUp() { return placeholder(*this, {.story = 6}); }
bool Abook7::setUp() { return placeholder(*this, {.story = 7}); }
bool Abook8::setUp() { return placeholder(*this, {.story = 8}); }
bool Abook9::setUp() { return placeholder(*this, {.story = 9}); }
// The safe and accident buttons of this page switch without a transition, where the other stories
// use the default zoomFlip(0.5).
bool Abook10::setUp() { return placeholder(*this, {.story = 10, .modeSwitch = {TransitionKind::none}}); }

bool Sbook3::setUp() { return placeholder(*this, {.story = 3, .addedBars = movedStoryHome}); }
// Changes the first bar as well as the added ones; the variants of stories 3, 5, 6 and 7 touch
// only the added bars.
bool Sbook4::setUp() {
  return placeholder(*this, {.story = 4, .firstBar = largeStoryHome, .addedBars = largeStoryHome});
}
bool Sbook5::setUp() { return placeholder(*this, {.story = 5, .addedBars = sunkenStoryHome}); }
bool Sbook6::setUp() { return placeholder(*this, {.story = 6, .addedBars = sunkenStoryHome}); }
bool Sbook7::setUp() { return placeholder(*this, {.story = 7, .addedBars = sunkenStoryHome}); }
bool Sbook8::setUp() { return placeholder(*this, {.story = 8}); }
bool Sbook9::setUp() { return placeholder(*this, {.story = 9}); }
bool Sbook10::setUp() { return placeholder(*this, {.story = 10}); }

}  // namespace book
