// Tests that visit every screen.
#include <deque>
#include <set>
#include <span>

#include "app/app.h"
#include "engine/application.h"
#include "support/reader.h"

namespace book {
namespace {

using testing::IsEmpty;

bool isInterstitial(const std::string& screen) { return screen.ends_with("Mode"); }

// A breadth-first search over the screens. A route is the list of choices that leads from Main1 to
// a screen, and a screen's route is queued only when it is first found, so the search ends when no
// choice leads to a new one.
class Explorer {
 public:
  // Tries every button and situation of every screen that it finds, always setting out from the main menu.
  std::set<std::string> explore() {
    settle();
    for (std::deque<Lines> routes{{}}; !routes.empty(); routes.pop_front()) {
      const Lines route = routes.front();
      follow(route);
      for (const std::string& choice : choices()) {
        // The choice before has left the screen, so the whole route is walked again from the menu
        // for each choice.
        follow(route);
        choose(choice);
        // Main1 is not recorded at the start. It counts as found when some choice first leads back
        // to it.
        if (!found_.insert(reader_.screen()).second) continue;
        routes.push_back(route);
        routes.back().push_back(choice);
      }
    }
    return found_;
  }

 private:
  Lines choices() const {
    Lines names = reader_.situationTitles();
    for (const Draw& draw : reader_.draws()) {
      // Tapping the quit button would end the tour, and a clipped button may be partly or wholly
      // out of view.
      const bool quitsOrClipped = nameOf(draw) == "btn/b_0.png" || draw.clip;
      if (isButton(draw) && !quitsOrClipped) names.push_back(nameOf(draw));
    }
    return names;
  }

  void follow(const Lines& route) {
    // The help page has a home button with a picture of its own. A failed ASSERT leaves only this
    // method, and the exploring goes on.
    if (reader_.screen() != "Main1")
      reader_.tap(reader_.screen() == "Help_page" ? "icon/home_off.png" : "btn/c1_2.png");
    ASSERT_EQ(reader_.screen(), "Main1");
    for (const std::string& choice : route) choose(choice);
  }

  void choose(const std::string& name) {
    const std::size_t eventsBefore = reader_.events().size();
    // Buttons go by the name of their picture and situations by their title, so the ending tells
    // them apart.
    if (name.ends_with(".png")) {
      reader_.tap(name);
    } else {
      reader_.playSituation(name);
    }
    // The scroll button is the one choice that may stay on its screen. Any other must cause an
    // event, and the last one must be a change of screen.
    if (name != "btn/scroll_1.png") {
      ASSERT_GT(reader_.events().size(), eventsBefore) << name << " does nothing";
      EXPECT_EQ(reader_.events().back().kind, "screen") << name << " leads nowhere";
    }
    settle();
  }

  // Some screens lead on by themselves.
  void settle() {
    if (reader_.screen() == "Intro" || isInterstitial(reader_.screen())) {
      // Recorded before the wait, because explore() looks only after it, when the next screen has
      // taken over.
      found_.insert(reader_.screen());
      reader_.wait(4.1);
    }
    reader_.waitOutTransition();
  }

  Reader reader_{"Intro"};
  std::set<std::string> found_;
};

TEST(WholeBook, TouchesAloneReachEveryScreenFromTheSplashAndGetHomeFromEach) {
  std::set<std::string> screens;
  for (const ScreenEntry& screen : allScreens()) screens.emplace(screen.name);
  // The set would swallow a name that stands in the table twice, and the count would then fall
  // short.
  EXPECT_EQ(screens.size(), 86);
  EXPECT_EQ(Explorer().explore(), screens);
}

void playToTheEnd(Reader& reader) {
  // 200 frames of a quarter of a second, 50 seconds in all.
  for (int quarter = 0; quarter < 4 * 50; ++quarter) reader.rehearsal().runFrame(0.25);
}

TEST(DefaultAssets, EveryFileThatAnyScreenAsksForLoads) {
  Reader reader("Intro");
  forEveryScreen(reader, [&] {
    for (const std::string& title : reader.situationTitles()) reader.tap(title);
    if (reader.sees("btn/scroll_1.png")) reader.tap("btn/scroll_1.png");
    playToTheEnd(reader);
  });
  EXPECT_THAT(reader.warnings(), IsEmpty());
}

TEST(DefaultAssets, NoTwoButtonsOverlap) {
  Reader reader("Intro");
  forEveryScreen(reader, [&] {
    DrawList buttons = reader.draws();
    std::erase_if(buttons, [](const Draw& draw) { return !isButton(draw); });
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // j stays below i, so each pair is compared once and no button with itself.
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_TRUE(intersection(bounds(buttons[i].quad), bounds(buttons[j].quad)).empty())
            << nameOf(buttons[i]) << " and " << nameOf(buttons[j]);
      }
    }
  });
}

TEST(DefaultAssets, EveryTextThatAnyScreenShowsIsOneThatTheFontIsProvenWithAtTheStart) {
  const std::vector<TextInBox> proven = everyText();
  // Content, size and box must all agree, because the same words may fit one box and not another.
  const auto isProven = [&proven](const Text& text, Size box) {
    return std::ranges::any_of(proven, [&](const TextInBox& one) {
      return one.text.content == text.content && one.text.size == text.size && one.box == box;  // whatever its colour
    });
  };
  Reader reader("Intro");
  std::set<std::string> unproven;
  std::size_t seen = 0;
  const auto look = [&] {
    for (const Draw& draw : reader.draws()) {
      const auto* text = std::get_if<Text>(&draw.look);
      if (text == nullptr) continue;
      ++seen;
      if (!isProven(*text, draw.size)) unproven.insert(text->content + " at size " + std::to_string(text->size));
    }
  };
  forEveryScreen(reader, [&] {
    for (const std::string& title : reader.situationTitles()) {
      reader.tap(title);
      // Looked at after each title, as the next tap may change what is shown.
      look();
    }
    if (reader.sees("btn/scroll_1.png")) reader.tap("btn/scroll_1.png");
    for (int second = 0; second < 50; ++second) {
      reader.rehearsal().runFrame(1);
      look();
    }
  });
  EXPECT_THAT(unproven, IsEmpty());
  // More texts must have been seen than the list holds, so the test cannot pass by finding none.
  EXPECT_GT(seen, proven.size());
}

Seconds lengthOf(const std::string& clip) {
  const Handle<Mix_Chunk, Mix_FreeChunk> chunk{required(Mix_LoadWAV((AssetFolder().root() / clip).c_str()), clip)};
  // The mixer converts a clip to the format it was opened with, so it must be open by now, with
  // 16-bit stereo at 44,100 Hz. That is 176,400 bytes a second: a clip of 352,800 bytes lasts two
  // seconds.
  return chunk->alen / (44100.0 * 2 * sizeof(Sint16));
}

TEST(DefaultAssets, EveryNarrationClipEndsBeforeTheNextBegins) {
  Reader reader("Intro");
  int clips = 0;
  forEveryScreen(reader, [&] {
    const std::size_t first = reader.events().size();
    playToTheEnd(reader);
    // Starts afresh on each screen, as narration is compared only within one.
    Seconds speakingUntil = 0;
    for (const Event& event : std::span(reader.events()).subspan(first)) {
      if (event.kind != "effect") continue;
      const auto& clip = std::get<std::string>(event.fields.front().second);
      // Sound effects are no narration and may overlap it.
      if (clip.starts_with("bgm/effect/")) continue;
      // A clip that begins at 10 and lasts 3 seconds lets the next one begin at 13 or later; one
      // at 12.5 would fail.
      EXPECT_LE(speakingUntil, event.t) << clip << " interrupts";
      speakingUntil = event.t + lengthOf(clip);
      ++clips;
    }
  });
  EXPECT_GT(clips, 100);
}

}  // namespace
}  // namespace book
