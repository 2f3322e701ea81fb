#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/audio/mp3.h"
#include "support/recorded_log.h"
#include "support/scratch_folder.h"
#include "support/sdl_allocations.h"
#include "support/tune_frames.h"

namespace book {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* tune = "bgm/bplay.mp3";
constexpr const char* thunder = "bgm/effect/thunder.mp3";

void useAudioDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

thread_local bool onTheWorker = false;

// One worker, which the test may keep busy with a job of its own, so that the mixer's jobs wait in line behind it. A
// job added last ends after all those before it.
struct OneWorker {
  explicit OneWorker(Log& log)
      : workers(log, 1, [](std::function<void()> body) {
          return std::thread([body = std::move(body)] {
            onTheWorker = true;
            body();
          });
        }) {}
  ~OneWorker() { letGo(); }

  void keepBusy() {
    workers.add([this] {
      busy = true;
      busy.notify_all();
      free.wait(false);
    });
    busy.wait(false);
  }
  void letGo() {
    free = true;
    free.notify_all();
  }
  void waitForAll() {
    workers.add([] {}).result.wait();
  }

  std::atomic<bool> busy = false;
  std::atomic<bool> free = false;
  Workers workers;
};

TEST(Mixer, OneVolumeReachesEveryEffectAndEachKindStopsAlone) {
  useAudioDriver("dummy");
  const AssetFolder assets;
  RecordedLog recorded;
  Budget budget;
  Workers workers(recorded.log);
  Mixer mixer(assets, budget, workers, recorded.log);
  mixer.playMusic(tune, true);
  ASSERT_TRUE(framesUntilATunePlays([&] { mixer.startReadyTune(); }));
  for (int i = 0; i < 20; ++i) mixer.playEffect(thunder, true);
  mixer.setEffectsVolume(0.5);
  mixer.playEffect(thunder, true);
  EXPECT_EQ(Mix_Playing(-1), 21);
  for (int channel = 0; channel < 21; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

  mixer.stopEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(Mix_PlayingMusic());
  mixer.stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}

// And is not decoded again: it is counted for no bytes from the first play on.
TEST(Mixer, ABadSoundIsLoggedOnceAndNotHeard) {
  useAudioDriver("dummy");
  const ScratchFolder folder;
  folder.write("empty.mp3", "");
  folder.write("words.mp3", "this is no sound at all");
  const AssetFolder assets(folder.path());
  RecordedLog recorded;
  Budget budget;
  OneWorker one(recorded.log);
  Mixer mixer(assets, budget, one.workers, recorded.log);
  for (const char* file : {"missing.mp3", "empty.mp3", "words.mp3"}) {
    mixer.preload(file);
    mixer.playEffect(file, true);
    mixer.playMusic(file, true);
    one.waitForAll();
    mixer.startReadyTune();
    mixer.playMusic(file, true);
    EXPECT_EQ(budget.held(), 0U) << file;
  }
  EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);
  EXPECT_THAT(recorded.warnings(),
              ElementsAre(HasSubstr("missing.mp3"), HasSubstr("empty.mp3"), HasSubstr("words.mp3")));
}

// The mixer plays at 44.1 kHz in stereo.
TEST(Mixer, ASoundInFreeFormatOrAtAnotherRateIsHeardForAsLongAsTheOriginal) {
  useAudioDriver("dummy");
  const AssetFolder made(BOOK_TEST_SOUNDS);
  ASSERT_EQ(decodeMp3(made.read("stereo_48k.mp3"), 30).parts.at(0).channels, 2);
  const ScratchFolder folder;
  for (const char* file : {"wing.mp3", "free_format.mp3", "low_rate.mp3", "stereo_48k.mp3"})
    folder.write(file, made.read(file));
  folder.write("joined_22k.mp3", made.read("tone.mp3") + made.read("chime_22k.mp3"));
  const AssetFolder sounds(folder.path());
  RecordedLog recorded;
  Budget budget;
  Workers workers(recorded.log);
  Mixer mixer(sounds, budget, workers, recorded.log);
  const std::vector<std::string> files{"wing.mp3", "free_format.mp3", "low_rate.mp3", "stereo_48k.mp3",
                                       "joined_22k.mp3"};
  for (const std::string& file : files) {
    mixer.playEffect(file, false);
    mixer.playMusic(file, false);
    EXPECT_TRUE(framesUntilATunePlays([&] { mixer.startReadyTune(); })) << file;
  }
  ASSERT_EQ(Mix_Playing(-1), 5);
  const auto seconds = [](int channel) { return Mix_GetChunk(channel)->alen / 4.0 / 44100; };
  for (int channel = 1; channel < 4; ++channel) EXPECT_NEAR(seconds(channel), seconds(0), 0.06) << files[channel];
  // Converted to the device's rate, each lasts as long as its own samples, to its last one, and so does the tune.
  for (int channel = 0; channel < 5; ++channel) {
    const std::string& file = files[static_cast<std::size_t>(channel)];
    const double own = decodeMp3(sounds.read(file), 30).seconds();
    EXPECT_NEAR(seconds(channel), own, 0.001) << file;
  }
  EXPECT_NEAR(Mix_MusicDuration(nullptr), decodeMp3(sounds.read(files.back()), 30).seconds(), 0.001);
  EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
}

TEST(Mixer, ASoundThatPlaysWithSomethingLeftOutIsHeardAndSaysSoOnce) {
  useAudioDriver("dummy");
  const ScratchFolder folder;
  folder.write("junk.mp3", AssetFolder(BOOK_TEST_SOUNDS).read("tone.mp3") + "junk\n");
  const AssetFolder assets(folder.path());
  RecordedLog recorded;
  Budget budget;
  Workers workers(recorded.log);
  Mixer mixer(assets, budget, workers, recorded.log);
  mixer.preload("junk.mp3");
  mixer.playEffect("junk.mp3", false);
  mixer.playMusic("junk.mp3", false);
  EXPECT_TRUE(framesUntilATunePlays([&] { mixer.startReadyTune(); }));
  mixer.playEffect("junk.mp3", false);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_THAT(recorded.warnings(),
              ElementsAre("warning: sound junk.mp3: it plays without 5 bytes that are neither frames nor tags"));
}

// SDL learns what the processor can do, and chooses its converters, the first time that it converts, and not safely
// while another thread does the same: a converter that one thread finds missing would refuse a sound. Each try runs in
// a process of its own, in which nothing has converted yet, and converts on many threads at once as the workers do.
TEST(Mixer, OnceItIsOpenSoundsAreConvertedOnManyThreadsAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto convertAtOnce = [] {
    useAudioDriver("dummy");
    const AssetFolder assets;
    RecordedLog recorded;
    Budget budget;
    Workers workers(recorded.log);
    const Mixer mixer(assets, budget, workers, recorded.log);
    constexpr int threads = 8;
    std::atomic<int> waiting = threads;
    std::atomic<int> failed = 0;
    std::vector<std::thread> converting;
    for (int thread = 0; thread < threads; ++thread) {
      converting.emplace_back([&] {
        --waiting;
        while (waiting > 0) {
        }
        // What each converter of a sound in mono at 22.05 kHz begins with
        SDL_AudioCVT conversion;
        if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, 22'050, AUDIO_S16SYS, 2, 44'100) < 0) ++failed;
      });
    }
    for (std::thread& thread : converting) thread.join();
    std::_Exit(failed);  // before the sanitizers look for what SDL keeps
  };
  for (int attempt = 0; attempt < 20; ++attempt) EXPECT_EXIT(convertAtOnce(), testing::ExitedWithCode(0), "");
}

// The tune waits in line behind a job that keeps the one worker busy.
TEST(Mixer, ATuneStartsInTheFirstFrameAfterAWorkerHasDecodedItAndNoFrameWaitsForIt) {
  useAudioDriver("dummy");
  const AssetFolder sounds(BOOK_TEST_SOUNDS);
  RecordedLog recorded;
  Budget budget;
  OneWorker one(recorded.log);
  Mixer mixer(sounds, budget, one.workers, recorded.log);
  one.keepBusy();
  mixer.playMusic("stereo_48k.mp3", true);
  mixer.setMusicVolume(0.3);
  for (int frame = 0; frame < 3; ++frame) mixer.startReadyTune();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(one.workers.waiting(), 1U);
  one.letGo();
  one.waitForAll();
  EXPECT_FALSE(Mix_PlayingMusic());
  mixer.startReadyTune();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), 38);  // 0.3 of the most
  EXPECT_NEAR(Mix_MusicDuration(nullptr), decodeMp3(sounds.read("stereo_48k.mp3"), 30).seconds(), 0.001);

  // Stopped, it stays decoded, and starts again at once.
  mixer.stopMusic();
  mixer.playMusic("stereo_48k.mp3", false);
  EXPECT_TRUE(Mix_PlayingMusic());

  // One that is ready while the sound is held starts in the first frame after it is released.
  mixer.playMusic("tone.mp3", false);
  mixer.pause();
  one.waitForAll();
  mixer.startReadyTune();
  EXPECT_FALSE(Mix_PlayingMusic());
  mixer.resume();
  mixer.startReadyTune();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_FALSE(Mix_PausedMusic());
  mixer.stopMusic();
  EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
}

// While it waits in line its decoding is dropped. Once a worker has taken it, here held at the conversion's first
// large allocation, it is counted, and kept once a frame collects it, as a tune that was played and stopped.
TEST(Mixer, ATuneStoppedOrReplacedBeforeItIsReadyIsNeverHeard) {
  useAudioDriver("dummy");
  const AssetFolder sounds(BOOK_TEST_SOUNDS);
  const std::size_t stoppedSize = deviceSound(sounds.read("stereo_48k.mp3"), 30).wav.size();
  const std::size_t replacingSize = deviceSound(sounds.read("tone.mp3"), 30).wav.size();
  for (const bool replaced : {false, true}) {
    for (const bool taken : {false, true}) {
      SCOPED_TRACE(std::string(replaced ? "replaced" : "stopped") + (taken ? ", taken by a worker" : ", in line"));
      std::atomic<bool> reached = false;
      std::atomic<bool> goOn = false;
      const SdlAllocations allocations([&](std::size_t bytes) {
        if (!taken || !onTheWorker || bytes < (64 << 10) || reached.exchange(true)) return true;
        goOn.wait(false);
        return true;
      });
      RecordedLog recorded;
      Budget budget;
      OneWorker one(recorded.log);
      Mixer mixer(sounds, budget, one.workers, recorded.log);
      if (!taken) one.keepBusy();
      mixer.playMusic("stereo_48k.mp3", false);
      for (int wait = 0; wait < 1000 && taken && !reached; ++wait) std::this_thread::sleep_for(10ms);
      EXPECT_EQ(reached, taken);
      EXPECT_FALSE(Mix_PlayingMusic());
      if (replaced) {
        mixer.playMusic("tone.mp3", false);
      } else {
        mixer.stopMusic();
      }
      goOn = true;
      goOn.notify_all();
      one.letGo();
      one.waitForAll();
      mixer.startReadyTune();
      EXPECT_EQ(Mix_PlayingMusic(), replaced ? 1 : 0);
      if (replaced) {
        EXPECT_NEAR(Mix_MusicDuration(nullptr), 1.5, 0.001);  // the tone's
      }
      EXPECT_EQ(budget.held(), (taken ? stoppedSize : 0) + (replaced ? replacingSize : 0));

      mixer.playMusic("stereo_48k.mp3", false);
      EXPECT_EQ(Mix_PlayingMusic(), taken ? 1 : 0);
      one.waitForAll();
      mixer.stopMusic();
      EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
    }
  }
}

// Nor of a tune that waits for a worker to decode it.
TEST(Mixer, TheBudgetNeverLetsGoOfATuneOrClipThatPlays) {
  useAudioDriver("dummy");
  const AssetFolder assets;
  RecordedLog recorded;
  Budget budget(1);
  Workers workers(recorded.log);
  Mixer mixer(assets, budget, workers, recorded.log);
  // Past the budget, which lets go of all that the screens on stage do not use.
  const auto passThreeScreens = [&] {
    for (int screen = 0; screen < 3; ++screen) budget.enter(false);
  };
  mixer.playMusic(tune, true);
  passThreeScreens();
  ASSERT_TRUE(framesUntilATunePlays([&] { mixer.startReadyTune(); }));
  mixer.playEffect(thunder, true);
  passThreeScreens();
  mixer.playEffect("bgm/effect/wing.mp3", false);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 2);

  mixer.stopMusic();
  mixer.stopEffects();
  passThreeScreens();
  EXPECT_EQ(budget.held(), 0U);
  EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
}

// As when memory runs out: SDL cannot take room once as the clip is converted to the device's rate. A play that finds
// a preload failed so decodes the clip again; one that failed itself leaves that to the next play.
TEST(Mixer, AClipThatTheMachineFailedToDecodeIsLoggedOnceAndTriedAgainWhenItIsNextPlayed) {
  useAudioDriver("dummy");
  const AssetFolder sounds(BOOK_TEST_SOUNDS);
  for (const bool preloaded : {true, false}) {
    SCOPED_TRACE(preloaded ? "preloaded" : "played");
    std::atomic<bool> armed = false;
    const SdlAllocations allocations([&](std::size_t bytes) { return bytes < (64 << 10) || !armed.exchange(false); });
    RecordedLog recorded;
    Budget budget;
    Workers workers(recorded.log);
    Mixer mixer(sounds, budget, workers, recorded.log);
    armed = true;
    if (preloaded) mixer.preload("stereo_48k.mp3");
    mixer.playEffect("stereo_48k.mp3", false);
    EXPECT_FALSE(armed);
    EXPECT_EQ(Mix_Playing(-1), preloaded ? 1 : 0);
    mixer.playEffect("stereo_48k.mp3", false);
    mixer.playEffect("stereo_48k.mp3", false);
    EXPECT_EQ(Mix_Playing(-1), preloaded ? 3 : 2);
    mixer.stopEffects();
    EXPECT_THAT(recorded.warnings(),
                ElementsAre(HasSubstr(
                    "cannot load sound stereo_48k.mp3 for now: cannot convert: Out of memory; it is tried again")));
  }
}

// As when memory runs out: SDL cannot take room once as the tune is converted to the device's rate.
TEST(Mixer, ATuneThatTheMachineFailedToDecodeIsLoggedOnceAndTriedAgainWhenItIsNextPlayed) {
  useAudioDriver("dummy");
  const AssetFolder sounds(BOOK_TEST_SOUNDS);
  std::atomic<bool> armed = false;
  const SdlAllocations allocations([&](std::size_t bytes) { return bytes < (64 << 10) || !armed.exchange(false); });
  RecordedLog recorded;
  Budget budget;
  OneWorker one(recorded.log);
  Mixer mixer(sounds, budget, one.workers, recorded.log);
  armed = true;
  for (const bool heard : {false, true, true}) {
    mixer.playMusic("stereo_48k.mp3", false);
    one.waitForAll();
    mixer.startReadyTune();
    EXPECT_FALSE(armed);
    EXPECT_EQ(Mix_PlayingMusic(), heard ? 1 : 0);
    mixer.stopMusic();
  }
  EXPECT_THAT(recorded.warnings(),
              ElementsAre(HasSubstr(
                  "cannot load sound stereo_48k.mp3 for now: cannot convert: Out of memory; it is tried again")));
}

// Held at the conversion's first large allocation, on the worker, while three screens pass and the budget lets go of
// all that they do not use.
TEST(Mixer, ATuneOrClipThatTheBudgetLetsGoOfWhileAWorkerDecodesItStaysCountedUntilItIsCollected) {
  useAudioDriver("dummy");
  const AssetFolder sounds(BOOK_TEST_SOUNDS);
  for (const bool isTune : {false, true}) {
    SCOPED_TRACE(isTune ? "a tune" : "a clip");
    std::atomic<bool> reached = false;
    std::atomic<bool> goOn = false;
    const SdlAllocations allocations([&](std::size_t bytes) {
      if (!onTheWorker || bytes < (64 << 10) || reached.exchange(true)) return true;
      goOn.wait(false);
      return true;
    });
    RecordedLog recorded;
    Budget budget(1);
    OneWorker one(recorded.log);
    Mixer mixer(sounds, budget, one.workers, recorded.log);
    if (isTune) {
      mixer.playMusic("stereo_48k.mp3", false);
    } else {
      mixer.preload("stereo_48k.mp3");
    }
    for (int wait = 0; wait < 1000 && !reached; ++wait) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(reached);
    mixer.stopMusic();
    for (int screen = 0; screen < 3; ++screen) budget.enter(false);
    EXPECT_EQ(budget.held(), deviceSoundSize(isTune ? 120 : 30));  // as long as it may be

    goOn = true;
    goOn.notify_all();
    one.waitForAll();
    mixer.startReadyTune();
    EXPECT_EQ(budget.held(), 0U);  // collected, and let go
    EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
  }
}

// The clip is let go of, and its file is then replaced by one that is no sound.
TEST(Mixer, ASoundThatPlayedWithSomethingLeftOutAndIsThenRefusedSaysBoth) {
  useAudioDriver("dummy");
  const ScratchFolder folder;
  folder.write("junk.mp3", AssetFolder(BOOK_TEST_SOUNDS).read("tone.mp3") + "junk\n");
  const AssetFolder assets(folder.path());
  RecordedLog recorded;
  Budget budget(1);
  Workers workers(recorded.log);
  Mixer mixer(assets, budget, workers, recorded.log);
  mixer.playEffect("junk.mp3", false);
  EXPECT_EQ(Mix_Playing(-1), 1);
  mixer.stopEffects();
  for (int screen = 0; screen < 3; ++screen) budget.enter(false);
  EXPECT_EQ(budget.held(), 0U);
  folder.write("junk.mp3", "this is no sound at all");
  mixer.playEffect("junk.mp3", false);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_THAT(recorded.warnings(),
              ElementsAre("warning: sound junk.mp3: it plays without 5 bytes that are neither frames nor tags",
                          "warning: cannot load sound junk.mp3: not an MP3 file"));
}

TEST(Mixer, WithoutADeviceItSaysSoOnceAndCarriesOn) {
  useAudioDriver("none-such");
  const AssetFolder assets;
  RecordedLog recorded;
  Budget budget;
  Workers workers(recorded.log);
  Mixer mixer(assets, budget, workers, recorded.log);
  mixer.playMusic(tune, false);
  mixer.playEffect(thunder, false);
  mixer.setEffectsVolume(1);
  mixer.pause();
  mixer.resume();
  mixer.stopMusic();
  EXPECT_THAT(recorded.warnings(), ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
}  // namespace book
