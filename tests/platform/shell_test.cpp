/*
 * Drives a whole Shell through SDL's event queue, with dummy video and sound, and checks touches,
 * repainting, minimising and long frames. A test queues events, and turn() handles them and runs
 * one frame, whose result tells whether the screen was painted.
 */
#include "platform/shell.h"

#include "app/app.h"
#include "support/reader.h"
#include "support/tune_frames.h"

namespace book {
namespace {

class ShellTest : public testing::Test {
 protected:
  ShellTest() {
    // SDL reads these hints when its subsystems start, so they are set before the shell is made.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    shell.emplace(AssetFolder(), std::nullopt, recorded.log);
    services().stage.onEntrance = [this](const Scene& scene, Transition) { screen = scene.name(); };
  }

  void open(const char* name) {
    services().stage.present(findScreen(name)());
    turn();
  }

  bool turn() {
    shell->handleEvents();
    return shell->runFrame(1.0 / 60);
  }

  static void send(SDL_Event event) { SDL_PushEvent(&event); }
  static void sendWindow(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
  static void sendFinger(Uint32 type, SDL_FingerID finger, float x = 0, float y = 0) {
    send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
  }

  // Declared before the shell, so that the log outlives it.
  RecordedLog recorded;
  std::optional<Shell> shell;
  std::string screen;
};

TEST_F(ShellTest, SeveralFingersArriveAsSeparateTouches) {
  open("Main1");
  sendFinger(SDL_FINGERDOWN, 7, 1200.F / 1280, 70.F / 800);   // help
  sendFinger(SDL_FINGERDOWN, 8, 1100.F / 1280, 600.F / 800);  // first aid
  // Finger 8 slides off its button before it lifts, so its lift opens nothing, while finger 7
  // still rests on help.
  sendFinger(SDL_FINGERMOTION, 8, 0.5F, 0.1F);
  sendFinger(SDL_FINGERUP, 8);
  turn();
  EXPECT_EQ(screen, "Main1");
  sendFinger(SDL_FINGERUP, 7);
  turn();
  EXPECT_EQ(screen, "Help_page");
}

TEST_F(ShellTest, AStillScreenIsPaintedAgainOnlyWhenTheWindowHasLostIt) {
  open("Smain");
  EXPECT_FALSE(turn());
  for (const auto what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    sendWindow(what);
    EXPECT_TRUE(turn());
    EXPECT_FALSE(turn());
  }
}

TEST_F(ShellTest, MinimisingHoldsPicturesAndSoundAndClosingThenStillQuits) {
  open("Book10_5");
  shell->runFrame(0);
  shell->runFrame(1);  // the tune and the looping thunder start
  ASSERT_TRUE(framesUntilATunePlays([this] { turn(); }));
  sendWindow(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(turn());
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_GT(Mix_Paused(-1), 0);

  sendWindow(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(turn());
  EXPECT_EQ(Mix_PausedMusic() + Mix_Paused(-1), 0);

  sendWindow(SDL_WINDOWEVENT_MINIMIZED);
  send({.type = SDL_QUIT});
  // This returns only if the quit is noticed while minimised; otherwise the test would hang here.
  shell->run();
  EXPECT_TRUE(services().stage.ended());
}

TEST_F(ShellTest, AStallCountsAsATripToTheBackgroundButALateFrameCountsInFull) {
  open("Abook1");
  turn();
  const int clips = Mix_Playing(-1);  // the title
  // Half a minute in one frame must not move the scene on: the title still plays and the tune has
  // not begun.
  shell->runFrame(30);
  EXPECT_EQ(Mix_Playing(-1), clips);
  EXPECT_EQ(clips, 1);
  EXPECT_FALSE(Mix_PlayingMusic());
  shell->runFrame(1.5);  // the tune is due after a second
  // These frames last 0 s, so the tune can be due only through the 1.5 s before them.
  EXPECT_TRUE(framesUntilATunePlays([this] { shell->runFrame(0); }));
}

}  // namespace
}  // namespace book
