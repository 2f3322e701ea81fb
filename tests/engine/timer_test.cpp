/*
 * Schedules a callback on a node, advances it in equal frames and compares the numbers, counted
 * from 1, of the frames in which the callback ran.
 */
#include "engine/timer.h"

#include <gmock/gmock.h>

#include "engine/node.h"

namespace book {
namespace {

std::vector<int> framesOfRuns(Schedule schedule, Seconds frameTime, int frames) {
  std::vector<int> runs;
  int frame = 0;
  Node node;
  node.schedule(schedule, [&] { runs.push_back(frame); });
  while (++frame <= frames) node.advance(frameTime);
  return runs;
}

TEST(Timer, RunsOnTheExactFrame) {
  using testing::ElementsAre;
  // The first frame only starts the clock, so one second is full on frame 61, not 60.
  EXPECT_THAT(framesOfRuns({1, 0}, 1.0 / 60, 600), ElementsAre(61));
  EXPECT_THAT(framesOfRuns({1.3, 0, 11.5}, 1.0 / 60, 2000), ElementsAre(691));
  EXPECT_THAT(framesOfRuns({1.3, 2, 1}, 1.0 / 60, 600), ElementsAre(61, 139, 217));
  EXPECT_THAT(framesOfRuns({.interval = 4}, 1.0 / 60, 800), ElementsAre(241, 481, 721));
}

TEST(Timer, CarriesOverOnlyTheOvershootOfItsDelayAndRunsOnceAFrame) {
  // Frame 3 is 0.3 past the delay of 0.5. With that carried over, the next second is full on frame
  // 5.
  EXPECT_THAT(framesOfRuns({1, 2, 0.5}, 0.4, 20), testing::ElementsAre(3, 5, 8));
  EXPECT_THAT(framesOfRuns({1, 2}, 100, 20), testing::ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace book
