#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/audio/mp3.h"
#include "support/recorded_log.h"
#include "support/scratch_folder.h"
#include "support/sdl_allocations.h"

namespace book {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* tune = "bgm/bplay.mp3";
constexpr const char* thunder = "bgm/effect/thunder.mp3";

void useAudioDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

TEST(Mixer, OneVolumeReachesEveryEffectAndEachKindStopsAlone) {
  useAudioDriver("dummy");
  const AssetFolder assets;
  RecordedLog recorded;
  Budget budget;
  Workers workers(recorded.log);
  Mixer mixer(assets, budget, workers, recorded.log);
  mixer.playMusic(tune, true);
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

TEST(Mixer, ABadSoundIsLoggedOnceAndNotHeard) {
  useAudioDriver("dummy");
  const ScratchFolder folder;
  folder.write("empty.mp3", "");
  folder.write("words.mp3", "this is no sound at all");
  const AssetFolder assets(folder.path());
  RecordedLog recorded;
  Budget budget;
  Workers workers(recorded.log);
  Mixer mixer(assets, budget, workers, recorded.log);
  for (const char* file : {"missing.mp3", "empty.mp3", "words.mp3"}) {
    mixer.preload(file);
    mixer.playEffect(file, true);
    mixer.playMusic(file, true);
    mixer.playMusic(file, true);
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
    EXPECT_TRUE(Mix_PlayingMusic()) << file;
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
  mixer.playEffect("junk.mp3", false);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_TRUE(Mix_PlayingMusic());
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
                ElementsAre(HasSubstr("cannot load sound stereo_48k.mp3 for now: out of memory; it is tried again")));
  }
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
