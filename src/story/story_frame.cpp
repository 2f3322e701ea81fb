/*
 * Builds the parts that story pages have in common, above all the header bar with its three
 * buttons. One button returns to the selection; the other two store the story's number and go to
 * an interstitial, which opens the safe or the accident page from that number.
 */
#include "story/story_frame.h"

#include "blocks/header_bar.h"
#include "blocks/page_exit.h"
#include "blocks/sounds.h"
#include "story/stories.h"
#include "story/story.h"

namespace book {
namespace {

// Number and exit are captured by value, because the callback runs long after the caller's frame
// is gone. The number is stored before leaving, since the interstitial learns from it alone which
// story to open.
template <class Interstitial>
Callback modeSwitch(const StoryFrame& frame) {
  return [number = frame.story, leave = exitTo<Interstitial>(frame.modeSwitch)] {
    storeStoryNumber(number);
    leave();
  };
}

// The frame must name a story from 1 to 10: the title lookup throws for the default of 0.
HeaderBar storyBar(const StoryFrame& frame, const BarVariant& variant, int z) {
  const PageExit storyhome = exitTo<Smain>();
  const Callback safe_mode = modeSwitch<SafeMode>(frame);
  const Callback accident_mode = modeSwitch<AccidentMode>(frame);

  const Button storyHomeButton{.normal = variant.storyHomePicture,
                               .pressed = "btn/c2_1.png",
                               .at = variant.storyHomeAt,
                               .scale = variant.storyHomeScale,
                               .onTap = storyhome};
  const Button safeButton{.normal = "btn/btn_safe_off.png",
                          .pressed = "btn/btn_safe_on.png",
                          .at = variant.safeAt,
                          .scale = 0.8,
                          .onTap = safe_mode};
  const Button accidentButton{.normal = "btn/btn_acc_off.png",
                              .pressed = "btn/btn_acc_on.png",
                              .at = {1200, 40},
                              .scale = 0.8,
                              .onTap = accident_mode};
  return {story(frame.story).title, {storyHomeButton, safeButton, accidentButton}, z};
}

}  // namespace

// Two bars are built from one frame: the first is shown at once, the second goes to the scroll
// button for the bars that it adds.
void addStoryFrame(Page& page, const Picture& background, const StoryFrame& frame, int barZ) {
  Header_btn(page, storyBar(frame, frame.firstBar, barZ));
  BGM_play(page, {.volume = 0.8});
  addPicture(page, background);
  addScrollButton(page, storyBar(frame, frame.addedBars, barZ));
}

}  // namespace book
