#include "platform/media.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/recorded_log.h"
#include "support/scratch_folder.h"
#include "support/sdl_allocations.h"

namespace book {
namespace {

using namespace std::chrono_literals;

// Each conversion of a clip or a tune to the mixer's rate is held in flight, at its first large allocation, until the
// media begin to end; then it goes on, watching for SDL's audio to end under it (for 0.3 s at most).
TEST(Media, WhenTheyEndNoConversionAtAnotherRateRunsOnAfterSdlsAudio) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const ScratchFolder folder;
  folder.write(Font::file, AssetFolder().read(Font::file));
  const std::string clip = AssetFolder(BOOK_TEST_SOUNDS).read("stereo_48k.mp3");
  const std::vector<std::string> clips{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"};
  for (const std::string& name : clips) folder.write(name, clip);
  folder.write("tune.mp3", clip);

  const std::thread::id frames = std::this_thread::get_id();
  std::atomic<bool> ending = false;
  std::atomic<int> held = 0;
  std::atomic<int> outlivedTheAudio = 0;
  const SdlAllocations allocations([&](std::size_t bytes) {
    thread_local bool seen = false;
    if (std::this_thread::get_id() == frames || bytes < (64 << 10) || std::exchange(seen, true)) return true;
    ++held;
    ending.wait(false);
    for (int wait = 0; wait < 30 && SDL_WasInit(SDL_INIT_AUDIO) != 0; ++wait) std::this_thread::sleep_for(10ms);
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) ++outlivedTheAudio;
    return true;
  });
  RecordedLog recorded;
  int heldAtTheEnd = 0;
  {
    Media media(AssetFolder(folder.path()), recorded.log);
    for (const std::string& name : clips) media.mixer.preload(name);
    media.mixer.playMusic("tune.mp3", false);
    for (int wait = 0; wait < 1000 && held <= std::ssize(clips); ++wait) std::this_thread::sleep_for(10ms);
    heldAtTheEnd = held;
    ending = true;
    ending.notify_all();
  }
  EXPECT_EQ(heldAtTheEnd, std::ssize(clips) + 1);
  EXPECT_EQ(outlivedTheAudio, 0);
  EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace book
