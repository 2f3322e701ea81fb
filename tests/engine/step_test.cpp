/*
 * Runs steps on nodes and compares what they leave behind: position, rotation, opacity,
 * visibility, picture and size. Most tests go through play, which advances in frames of a sixtieth
 * of a second, so that a step is seen on its way as well as at its end. The last two hand over one
 * huge frame instead, to show that no time or step gets lost in it.
 */
#include "support/reader.h"

namespace book {
namespace {

using testing::ElementsAre;

void play(Node& node, Seconds duration) {
  // Rounded, because a product such as 0.7 * 60 may come out just below the whole number and lose
  // a frame.
  for (auto frames = std::lround(duration * 60); frames > 0; --frames) node.advance(1.0 / 60);
}

TEST(Steps, FollowTheirCurves) {
  const Step move = moveTo({1000, 0}, 1);
  // Worked by hand: easeIn(15) at 0.9 gives 0.9 to the power of 15, or 0.205891. Nested easings
  // apply the outer curve first: the bounce turns 1.5 of 2.75 seconds into 0.75, which easeIn(2)
  // squares to 0.5625.
  const struct {
    const char* name;
    Step step;
    Seconds after;
    Vec2 expected;
  } cases[] = {
      {"move", move, 0.25, {250, 0}},
      {"top of a hop", jumpTo({40, -40}, 4, 50, 2), 1, {10, 40}},
      {"between hops", jumpTo({40, -40}, 4, 50, 2), 2, {20, -20}},
      {"bezier", bezierTo({800, 0}, {0, 80}, {80, 160}, 2), 1, {130, 90}},
      {"ease-in", easeIn(15, move), 0.9, {205.891, 0}},
      {"sine", sineEaseIn(move), 0.5, {292.893, 0}},
      {"exponential in stops short", exponentialEaseIn(move), 2, {999, 0}},
      {"exponential out", exponentialEaseOut(move), 0.1, {500, 0}},
      {"exponential out arrives", exponentialEaseOut(move), 1, {1000, 0}},
      {"fall", bounceEaseOut(moveTo({1000, 0}, 2.75)), 0.5, {250, 0}},
      {"first bounce", bounceEaseOut(moveTo({1000, 0}, 2.75)), 1.5, {750, 0}},
      {"second bounce", bounceEaseOut(moveTo({1000, 0}, 2.75)), 2.25, {937.5, 0}},
      {"third bounce", bounceEaseOut(moveTo({1000, 0}, 5.5)), 5.25, {984.375, 0}},
      {"nested easings", bounceEaseOut(easeIn(2, moveTo({1000, 0}, 2.75))), 1.5, {562.5, 0}},
  };
  for (const auto& each : cases) {
    Node node;
    node.run(each.step);
    play(node, each.after);
    EXPECT_THAT(node.position, isNear(each.expected, 0.001)) << each.name;
  }
}

TEST(Steps, TurnToTakesTheShortWay) {
  // From 0 to -260 is shorter as +100. A start of 400 counts as 40, so the turn to 70 ends on 70,
  // not 430.
  for (const auto& [from, target, end] : {std::array{0, -260, 100}, {0, 260, -100}, {70, -20, -20}, {400, 70, 70}}) {
    Node node;
    node.rotation = from;
    node.run(turnTo(target, 1));
    play(node, 1);
    EXPECT_DOUBLE_EQ(node.rotation, end) << from << " to " << target;
  }
}

TEST(Steps, AFadeStartsFromTheOpacityItFinds) {
  Node node;
  node.opacity = 1;
  node.run(sequence({fadeIn(0.8), fadeIn(1), fadeOut(1)}));
  // Half of the first fade is 1 + 254 / 2 = 128. The second finds 255 and has nothing to do, and
  // half of the fade-out, 127.5, is cut to 127.
  for (const auto& [duration, opacity] : {std::pair{0.4, 128}, {0.4, 255}, {0.5, 255}, {1.0, 127}, {0.5, 0}}) {
    play(node, duration);
    EXPECT_EQ(node.opacity, opacity);
  }
}

TEST(Steps, ABlinkHidesFirstAndEndsAsItBegan) {
  Node node;
  node.run(blink(2, 2));
  std::string shown;
  for (int i = 0; i < 9; ++i) {
    play(node, 0.25);
    shown += node.visible ? '#' : '.';
  }
  // Each blink takes a second, hidden up to and including its middle. At the end the node is
  // visible without another blink.
  EXPECT_EQ(shown, "..#...###");
}

TEST(Steps, OneStepRunsInFullWhereverItStands) {
  const Step turn = turnBy(30, 0.4);
  Node node;
  node.run(sequence({turn, repeat(turn, 2), bounceEaseOut(easeIn(15, turn))}));
  play(node, 1);
  // After one second the first two turns are over and the third is half done: 30 + 30 + 15.
  EXPECT_NEAR(node.rotation, 75, 1e-6);
  play(node, 0.6);
  EXPECT_DOUBLE_EQ(node.rotation, 120);
}

TEST(Steps, AnAnimationBesideItsOwnRepeatAddsNoCycle) {
  const Reader pictures("Smain");
  const Step cycle = animation({"btn/ooo.png", "btn/tv.png"}, 0.5);
  Node node;
  node.run(sequence({together({cycle, repeat(cycle, 2), flip()}), moveTo({1, 1}, 0)}));
  std::string shown;
  for (int i = 0; i < 9; ++i) {
    play(node, 0.25);
    // The letter after "btn/" tells the two pictures apart.
    shown += std::get<const Image*>(*node.look)->file[4];
    EXPECT_EQ(node.position.x, i >= 7 ? 1 : 0);
  }
  EXPECT_EQ(shown, "ottootttt");
  EXPECT_TRUE(node.mirrored);
  EXPECT_EQ(node.size, services().pictures.load("btn/tv.png").size);
}

TEST(Steps, OneLongFrameEndsThemInOrderOnTheirExactValues) {
  Node node;
  std::vector<double> seen;
  const Step note = call([&] { seen.push_back(node.position.x + node.scale); });
  node.run(sequence({jumpTo({7, 9}, 0.3, 50, 3), note, together({scaleTo(0.5, 0.1), moveTo({20, 0}, 0.7)}), note,
                     repeat(sequence({blink(3, 0.1), note}), 2)}));
  node.advance(3600);
  // The notes add x and scale: 7 + 1, then 20 + 0.5 once both parallel steps are over, and the
  // same again for each of the two repeats.
  EXPECT_THAT(seen, ElementsAre(8, 20.5, 20.5, 20.5));
  EXPECT_TRUE(node.visible);
}

TEST(Steps, ForeverCarriesTheTimeLeftOver) {
  Node node;
  node.run(forever(turnBy(10, 0.7)));
  node.advance(700.35);
  // 700.35 seconds hold 1000.5 turns of 0.7, so the half turn proves that no remainder was
  // dropped.
  EXPECT_NEAR(node.rotation, 10005, 1e-6);
  // A step that takes no time would repeat without end within one frame.
  EXPECT_THROW(forever(flip()), std::invalid_argument);
}

}  // namespace
}  // namespace book
