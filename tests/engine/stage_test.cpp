/*
 * Checks how scenes follow one another on a bare Stage, how a node places its children, and what
 * becomes of a page that fails to set itself up. The fixture keeps a story: a scene's name is
 * added when it comes on, and a tick for each second that it runs. Time passes only through
 * runFrame, so the order of present and runFrame decides the story.
 */
#include "blocks/page.h"
#include "support/reader.h"

namespace book {
namespace {

using testing::ElementsAre;

class StageTest : public testing::Test {
 protected:
  StageTest() {
    stage.onEntrance = [this](const Scene& scene, Transition) { story.push_back(scene.name()); };
  }

  // A scene that speaks up once a second.
  void present(const std::string& name, Transition transition = {}) {
    auto scene = std::make_unique<Scene>(name);
    // The name is copied into the step, which lives on after this call has returned.
    scene->run(forever(sequence({delay(1), call([this, name] { story.push_back(name + " ticks"); })})));
    stage.present(std::move(scene), transition);
  }

  Frame frame() const {
    Frame described;
    stage.describe(described);
    return described;
  }

  Stage stage;
  Lines story;
};

TEST_F(StageTest, TheLastRequestComesOnAfterTheOldSceneHasAdvanced) {
  present("old");
  // The five seconds add no tick to the scene, which comes on only at the end of this frame.
  stage.runFrame(5);
  present("overtaken");
  present("new");
  stage.runFrame(1);
  stage.runFrame(1);
  EXPECT_THAT(story, ElementsAre("old", "old ticks", "new", "new ticks"));
}

TEST_F(StageTest, BothScenesRunDuringATransitionButTheOldOneNoLonger) {
  present("old");
  stage.runFrame(0);
  present("new", crossFade(1.5));
  stage.runFrame(0);
  stage.runFrame(0.75);
  EXPECT_EQ(frame().progress, 0.5);
  // This brings the new scene to 3.25 seconds and its third tick. The old one stops with the
  // transition, after a single tick.
  stage.runFrame(2.5);
  EXPECT_EQ(frame().transition, TransitionKind::none);
  EXPECT_THAT(story, ElementsAre("old", "new", "old ticks", "new ticks", "new ticks", "new ticks"));
}

TEST_F(StageTest, ARequestDuringATransitionCutsItShort) {
  for (const auto& [name, transition] : {std::pair{"a", Transition{}}, {"b", crossFade(9)}, {"c", pageTurn(2)}}) {
    present(name, transition);
    stage.runFrame(0.1);
  }
  // "a" has run long enough to tick by now, but it left when "c" cut the cross-fade short.
  stage.runFrame(1);
  EXPECT_EQ(frame().transition, TransitionKind::pageTurn);
  EXPECT_THAT(story, ElementsAre("a", "b", "c", "b ticks", "c ticks"));
}

TEST(Nodes, ChildrenTurnClockwiseAndScaleAboutTheAnchorOfTheirParent) {
  Node root;
  Node& parent = root.add(makeLabel({"parent"}, {100, 50}, {400, 300}));
  parent.anchor = bottomRight;
  parent.rotation = 90;
  parent.scale = 2;
  parent.opacity = 0;
  parent.add(makeLabel({"child"}, {10, 20}, {0, 0})).mirrored = true;

  DrawList draws;
  root.listDraws(draws);
  ASSERT_EQ(draws.size(), 1);
  EXPECT_EQ(draws[0].opacity, 255);
  // The child's lower left corner is 100 left of the parent's anchor. Doubled and turned
  // clockwise, that is 200 above it, at (400, 500). Mirroring makes this the second corner instead
  // of the first.
  EXPECT_THAT(draws[0].quad,
              ElementsAre(isNear({400, 480}), isNear({400, 500}), isNear({440, 500}), isNear({440, 480})));
}

BOOK_SCREEN(Unfinished);

bool Unfinished::setUp() {
  // Gives the page something to draw, so that an empty list proves it was left out.
  look = white;
  return false;
}

TEST(Pages, OneWhoseSetUpFailsIsNotAddedToItsScene) {
  DrawList draws;
  Unfinished::createScene()->listDraws(draws);
  EXPECT_TRUE(draws.empty());
}

}  // namespace
}  // namespace book
