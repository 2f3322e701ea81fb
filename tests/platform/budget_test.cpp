#include "platform/budget.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "app/app.h"
#include "blocks/page_exit.h"
#include "rehearse/rehearsal.h"
#include "support/recorded_log.h"
#include "support/scratch_folder.h"

namespace book {
namespace {

struct Visit {
  std::vector<Uint8> pixels;
  std::multiset<Uint32> soundLengths;  // of the chunks playing, in bytes
};

// The first narration clip of the story is playing, and the title clip too.
Visit visitTheFirstStory(Rehearsal& rehearsal) {
  rehearsal.open(findScreen("Abook1"));
  rehearsal.wait(4.5);
  Visit visit;
  const SDL_Surface& shot = rehearsal.paint();
  const auto* pixels = static_cast<const Uint8*>(shot.pixels);
  visit.pixels.assign(pixels, pixels + static_cast<std::ptrdiff_t>(shot.pitch) * shot.h);
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel) != 0) visit.soundLengths.insert(Mix_GetChunk(channel)->alen);
  }
  return visit;
}

TEST(Budget, PastItTheBookLetsGoOfWhatNoScreenOnStageUsesAndBringsItBackRight) {
  RecordedLog recorded;
  Rehearsal rehearsal(
      AssetFolder(), std::nullopt, recorded.log, [](const Event&) {}, 1);
  const Visit first = visitTheFirstStory(rehearsal);
  const auto* background = std::get<const Image*>(rehearsal.frame().draws.front().look);
  ASSERT_TRUE(rehearsal.budget().holds(background));
  ASSERT_EQ(first.soundLengths.size(), 2);

  for (const char* screen : {"Main1", "Help_page"}) {
    PageExit{findScreen(screen)}();  // which stops the sounds that play
    rehearsal.wait(1);
  }
  EXPECT_FALSE(rehearsal.budget().holds(background));
  EXPECT_EQ(rehearsal.budget().held(), rehearsal.budget().inUse());
  EXPECT_GT(rehearsal.budget().dropped(), 10);

  const Visit again = visitTheFirstStory(rehearsal);
  EXPECT_TRUE(again.pixels == first.pixels);
  EXPECT_EQ(again.soundLengths, first.soundLengths);
  EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
}

// Each screen loads its one picture while the screen before it is on stage, then comes on with a cut or a transition.
// With no room to spare, the budget keeps just what the screens on stage use, and once a transition ends, what the
// last one uses.
TEST(Budget, KeepsWhatTheScreensOnStageUseThroughACutATransitionAndATransitionCutShort) {
  struct Case {
    const char* name;
    std::vector<bool> withTransition;  // for each screen's entrance
    std::set<int> onStage;             // the screens whose pictures are kept
  };
  const std::vector<Case> cases = {
      {"a cut", {false, false, false}, {2}},
      {"a transition", {false, false, true}, {1, 2}},
      {"a transition cut short by another", {false, true, true}, {1, 2}},
      {"a transition cut short by a cut", {false, true, false}, {2}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Budget budget(1);
    std::vector<int> pictures(test.withTransition.size());
    const auto kept = [&] {
      std::set<int> screens;
      for (std::size_t screen = 0; screen < pictures.size(); ++screen) {
        if (budget.holds(&pictures[screen])) screens.insert(static_cast<int>(screen));
      }
      return screens;
    };
    for (std::size_t screen = 0; screen < pictures.size(); ++screen) {
      budget.hold(&pictures[screen], 100, [] { return true; });
      budget.enter(test.withTransition[screen]);
    }
    EXPECT_EQ(kept(), test.onStage);
    EXPECT_EQ(budget.held(), 100 * test.onStage.size());
    budget.transitionEnded();
    EXPECT_EQ(kept(), std::set<int>{2});
  }
}

// As taps queued during a slow frame, or two fingers, do. A clip that a worker took before its screen was replaced
// stays counted until a frame collects it, so the frames go on until then, for 10 s at most.
TEST(Budget, ScreensReplacedBeforeTheyComeOnStagePinNothingAndTheirWaitingDecodingIsDropped) {
  RecordedLog recorded;
  const auto heldAfter = [&](std::vector<const char*> screens, std::optional<std::size_t> expected) {
    Rehearsal rehearsal(
        AssetFolder(), std::nullopt, recorded.log, [](const Event&) {}, 1);
    for (const char* screen : screens) rehearsal.stage().present(findScreen(screen)());
    rehearsal.runFrame(0);
    EXPECT_EQ(rehearsal.workers().waiting(), 0U);
    for (int frame = 0; frame < 1000 && expected && rehearsal.budget().held() != *expected; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      rehearsal.runFrame(0);
    }
    return rehearsal.budget().held();
  };
  const std::size_t alone = heldAfter({"Main1"}, std::nullopt);
  EXPECT_GT(alone, 0U);
  EXPECT_EQ(heldAfter({"Book2_3", "Book3_4", "AidBook1", "Abook1", "Main1"}, alone), alone);
  EXPECT_THAT(recorded.warnings(), testing::IsEmpty());
}

TEST(Budget, ADamagedPictureThatIsLetGoAndLoadedAgainAndAgainIsReportedOnce) {
  const AssetFolder ours;
  const ScratchFolder folder;
  std::string damaged = ours.read("bg/story_bar.jpg");
  damaged.insert(damaged.size() - 2, 16, '\x12');  // stray bytes before its end
  folder.write("damaged.jpg", damaged);
  folder.write("a.png", ours.read("btn/danger2.png"));
  folder.write("b.png", ours.read("btn/danger3.png"));
  const AssetFolder assets(folder.path());
  RecordedLog recorded;
  Budget budget(1);
  Workers workers(recorded.log);
  PictureStore pictures(assets, budget, workers, recorded.log);
  const auto screenShowing = [&](const char* file) {
    pictures.load(file);
    pictures.finishLoading();
    budget.enter(false);
  };
  for (int visit = 0; visit < 3; ++visit) {
    for (const char* file : {"damaged.jpg", "a.png", "b.png"}) screenShowing(file);
  }
  EXPECT_GE(budget.dropped(), 6);
  EXPECT_THAT(recorded.warnings(), testing::ElementsAre(testing::HasSubstr("damaged.jpg: stray bytes")));
}

}  // namespace
}  // namespace book
