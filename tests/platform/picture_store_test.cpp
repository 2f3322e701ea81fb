#include "platform/pictures/picture_store.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/reader.h"
#include "support/recorded_log.h"
#include "support/sdl_allocations.h"

namespace book {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::size_t pixelsAtLeast = 16 << 10;  // bytes: a picture's pixels, not SDL's own small allocations

// The one worker holds the background as it takes room for its pixels, until the frame has taken room for two
// pictures of its own, or for 5 s at most.
TEST(PictureStore, AFrameDecodesThePicturesStillInLineItselfBeforeWaitingForThoseThatAWorkerHolds) {
  const AssetFolder assets;
  RecordedLog recorded;
  Budget budget;
  Workers workers(recorded.log, 1);
  PictureStore pictures(assets, budget, workers, recorded.log);

  const std::thread::id frames = std::this_thread::get_id();
  std::atomic<bool> backgroundHeld = false;
  std::atomic<int> decodedInTheFrame = 0;
  std::atomic<bool> waitedInVain = false;
  const SdlAllocations allocations([&](std::size_t bytes) {
    if (bytes < pixelsAtLeast) return true;
    if (std::this_thread::get_id() == frames) {
      ++decodedInTheFrame;
    } else if (!backgroundHeld.exchange(true)) {
      int waited = 0;
      for (; waited < 500 && decodedInTheFrame < 2; ++waited) std::this_thread::sleep_for(10ms);
      waitedInVain = decodedInTheFrame < 2;
    }
    return true;
  });

  const Image& background = pictures.load("en3/e3_4/e_bg.jpg");
  for (int waited = 0; waited < 500 && !backgroundHeld; ++waited) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(backgroundHeld);
  const Image& danger = pictures.load("btn/danger2.png");
  const Image& play = pictures.load("btn/btn_play.png");
  pictures.finishLoading();

  EXPECT_EQ(decodedInTheFrame, 2);
  EXPECT_FALSE(waitedInVain);
  for (const Image* image : {&background, &danger, &play}) EXPECT_TRUE(pictures.decoded().contains(image));
  EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
}

// As when memory runs out: SDL cannot take room for the pixels of the story menu's background, once.
TEST(PictureStore, APictureThatTheMachineFailedToDecodeIsMissingOnlyUntilItIsNextNeeded) {
  constexpr const char* background = "story/e_s_bg.jpg";
  constexpr std::size_t itsPixels = std::size_t{1280} * 800 * 3;
  std::atomic<bool> armed = false;
  const SdlAllocations allocations([&](std::size_t bytes) { return bytes < itsPixels || !armed.exchange(false); });
  Reader reader("Main1");
  armed = true;
  reader.open("Smain");
  EXPECT_FALSE(armed);
  EXPECT_FALSE(reader.sees(background));
  reader.open("Main1");
  reader.open("Smain");
  EXPECT_TRUE(reader.sees(background));
  EXPECT_THAT(reader.warnings(),
              ElementsAre(HasSubstr("cannot load picture story/e_s_bg.jpg for now: no room: Out of memory")));
}

}  // namespace
}  // namespace book
