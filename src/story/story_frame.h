// What all twenty story pages share: header bar, music, background and scroll button.
#pragma once

#include "blocks/page.h"
#include "blocks/timed_picture.h"

namespace book {

// The few values in which the header bars of some pages differ.
struct BarVariant {
  const char* storyHomePicture = "btn/c2_2.png";
  Vec2 storyHomeAt{135, 45};
  double storyHomeScale = 0.8;
  Vec2 safeAt{1100, 40};
};

struct StoryFrame {
  int story = 0;
  BarVariant firstBar;
  BarVariant addedBars;  // by the scroll button
  Transition modeSwitch = zoomFlip(0.5);
};

inline constexpr BarVariant largeStoryHome{.storyHomeAt = {160, 40}, .storyHomeScale = 1};

// On a full page the bars pass beneath the pictures.
void addStoryFrame(Page& page, const Picture& background, const StoryFrame& frame, int barZ = 2);

}  // namespace book
