#include "platform/workers.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <system_error>

#include "platform/audio/mixer.h"
#include "platform/pictures/picture_store.h"
#include "support/recorded_log.h"
#include "support/sdl_allocations.h"

namespace book {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// As under a limit of threads or of address space.
std::thread refuseToStart(const std::function<void()>&) {
  throw std::system_error(EAGAIN, std::generic_category(), "pthread_create");
}

TEST(Workers, WhenNoWorkerCanStartPicturesAndSoundsAreDecodedInTheFrameThatNeedsThemAndNoFileIsBlamed) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const AssetFolder assets;
  RecordedLog recorded;
  Budget budget;
  Workers workers(recorded.log, Workers::chosenCount(), refuseToStart);
  PictureStore pictures(assets, budget, workers, recorded.log);
  Mixer mixer(assets, budget, workers, recorded.log);

  const Image& background = pictures.load("en3/e3_4/e_bg.jpg");
  const Image& button = pictures.load("btn/danger2.png");
  mixer.preload("bgm/effect/wing.mp3");
  pictures.finishLoading();
  for (const Image* image : {&background, &button}) {
    ASSERT_TRUE(pictures.decoded().contains(image)) << image->file;
    EXPECT_EQ(pictures.decoded().at(image).pixels->w, static_cast<int>(image->size.width)) << image->file;
  }
  mixer.playEffect("bgm/effect/wing.mp3", false);
  EXPECT_EQ(Mix_Playing(-1), 1);
  mixer.playMusic("bgm/bplay.mp3", false);
  mixer.startReadyTune();
  EXPECT_TRUE(Mix_PlayingMusic());
  mixer.stopEffects();
  mixer.stopMusic();
  EXPECT_EQ(workers.started(), 0U);
  EXPECT_THAT(recorded.warnings(), ElementsAre(HasSubstr("cannot start a thread to decode on")));
}

// SDL keeps each thread's error text in room of its own, which it takes the first time that it has an error there. On a
// worker where none of SDL's allocations can succeed, it has nowhere to keep the text.
TEST(Workers, WhereSdlCanAllocateNothingOnAWorkerAPictureFailsForNowWithALineAndNoCrash) {
  const std::string picture = AssetFolder().read("btn/danger2.png");
  thread_local bool refusing = false;
  const SdlAllocations allocations([](std::size_t) { return !refusing; });
  RecordedLog recorded;
  Workers workers(recorded.log, 1);
  auto job = workers.add([&picture]() -> std::string {
    refusing = true;
    try {
      decodePicture(picture);
    } catch (const std::exception& error) {
      refusing = false;
      return std::string(failedForNow(error) ? "for now: " : "for good: ") + error.what();
    }
    refusing = false;
    return "decoded";
  });
  job.result.wait();  // on the worker
  EXPECT_THAT(workers.finish(job), testing::StartsWith("for now: no room: "));
}

}  // namespace
}  // namespace book
