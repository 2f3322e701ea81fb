// The sanitizers judge most of this: no crash, no leak, no undefined behaviour.
#include <random>
#include <set>

#include "support/reader.h"
#include "support/scratch_folder.h"

namespace book {
namespace {

// A random player whose choices all come from one seeded generator, so that a run can be repeated.
// It holds the reader by reference, which must outlive it.
class Toddler {
 public:
  Toddler(Reader& reader, unsigned seed) : reader_(reader), random_(seed) {}

  void play(int touches) {
    // Only presses use up touches. They are 300 whims in 1000, so 100,000 touches take about
    // 333,000 turns, and the rest are drags, lifts, frames and trips to the background.
    while (touches > 0) {
      const FingerId finger = below(4);
      const unsigned whim = below(1000);
      if (whim < 300) {
        press(finger);
        --touches;
        // Half of the presses become taps at once. The other half stay down, so that later drags,
        // lifts, frames and scene changes meet resting fingers.
        if (below(2) == 0) reader_.stage().lift(finger);
      } else if (whim < 450) {
        reader_.stage().drag(finger, anywhere());
      } else if (whim < 650) {
        reader_.stage().lift(finger);
      } else if (whim < 980) {
        reader_.rehearsal().runFrame(below(10) / 60.0);
      } else if (whim < 988) {
        // A rare frame of up to 199 seconds, among the usual ones of at most 0.15, makes many
        // steps and timers end together.
        reader_.rehearsal().runFrame(below(200));
      } else if (whim < 990) {
        reader_.rehearsal().application().onBackground();
      } else {
        reader_.rehearsal().application().onForeground();
      }
      if (below(2000) == 0) reader_.rehearsal().paint();
    }
    // The random play may stop in the background or with fingers down, and either would disturb
    // the taps that the caller makes next.
    reader_.rehearsal().application().onForeground();
    for (FingerId finger = 0; finger < 4; ++finger) reader_.stage().lift(finger);
  }

 private:
  // The limit must not be zero, as it is a divisor.
  unsigned below(std::size_t limit) { return static_cast<unsigned>(random_() % limit); }
  // x runs from -200 to 1479 and y from -200 to 999, so some points miss the page. The braces fix
  // the order of the two draws, x first, which keeps a seed's game the same with every compiler.
  Vec2 anywhere() { return {below(1680) - 200.0, below(1200) - 200.0}; }

  // Things on the screen attract the finger, but the quit button would end the game.
  void press(FingerId finger) {
    const DrawList draws = reader_.draws();
    // One press in three lands anywhere, the others on the middle of something drawn. The test for
    // an empty list has to come before below(draws.size()).
    const Vec2 point = below(3) == 0 || draws.empty() ? anywhere() : middleOf(draws[below(draws.size())]);
    if (reader_.screen() != "Main1" || point.x < 1180 || point.y > 100) reader_.stage().press(finger, point);
  }

  Reader& reader_;
  std::mt19937 random_;
};

Lines screensVisited(unsigned seed, int touches) {
  Reader reader("Intro");
  Toddler(reader, seed).play(touches);
  // The names are gathered before the walk home below, so that its own screen changes are not
  // counted. Repeats stay in, in the order of the visits.
  Lines screens;
  for (const Event& event : reader.events()) {
    if (event.kind == "screen") screens.push_back(std::get<std::string>(event.fields.front().second));
  }

  reader.wait(6);
  if (reader.sees("btn/scroll_1.png")) reader.tap("btn/scroll_1.png");
  if (reader.screen() != "Main1") reader.tap(Vec2{80, 750});
  EXPECT_EQ(reader.screen(), "Main1") << "the way home is lost";
  EXPECT_THAT(reader.warnings(), testing::IsEmpty());
  return screens;
}

TEST(Toddler, AHundredThousandTouchesBreakNothing) {
  const Lines screens = screensVisited(1, 100'000);
  // The set drops repeated visits. Without this bound, a player stuck on a few screens would pass
  // as well.
  EXPECT_GT(std::set(screens.begin(), screens.end()).size(), 70);
}

TEST(Toddler, TheSameSeedPlaysTheSameGame) { EXPECT_EQ(screensVisited(2, 2000), screensVisited(2, 2000)); }

TEST(Toddler, AThousandTapsPileUpAThousandBarsOrPreviews) {
  const struct {
    const char* screen;
    Vec2 spot;
    const char* piled;
  } cases[] = {{"Abook3", {628, 780}, "bg/story_bar.jpg"}, {"Esub1", {390, 555}, "en1/1_1.jpg"}};
  for (const auto& [screen, spot, piled] : cases) {
    Reader reader(screen);
    for (int tap = 0; tap < 1000; ++tap) {
      // No frame is run here between one tap and the next, so the pile grows without the screen
      // getting time to clear anything. The count expected below is one more than the taps.
      reader.stage().press(0, spot);
      reader.stage().lift(0);
    }
    reader.wait(0.5);
    reader.drag({700, 100}, {700, 300});
    EXPECT_EQ(reader.all(piled).size(), 1001);
    reader.rehearsal().paint();
    reader.tap("btn/c1_2.png");
    EXPECT_EQ(reader.screen(), "Main1");
  }
}

// A PNG file checks every chunk that it is read up to, which is all but the last.
bool pngThatNoticesTheFlip(const std::string& file, std::size_t bit, std::size_t size) {
  // A chunk without data: four bytes each for its length, its type and its checksum. In a file of
  // 100 bytes, flips in bytes 0 to 87 are noticed.
  constexpr std::size_t lastChunk = 12;
  return file.ends_with(".png") && bit / 8 < size - lastChunk;
}

TEST(BadDisk, EveryScreenPlaysOnWithFilesMissingEmptyCutShortFullOfNoiseOrWithOneBitFlipped) {
  const AssetFolder good;
  // Sorted, because a directory is listed in no fixed order, and each file's fate depends on how
  // many numbers were drawn before it.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(good.root())) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(good.root()));
  }

  const ScratchFolder bad;
  std::mt19937 random(3);
  // The files whose damage must be reported. Damage to the others may go unnoticed.
  Lines hopeless;
  for (const std::string& file : files) {
    std::string bytes = good.read(file);
    const bool sound = file.ends_with(".mp3");
    // 0 leaves the file out, 1 empties it, 2 halves it, 3 and 4 fill all or part of it with noise,
    // 5 to 7 flip one bit, and 8 keeps it whole. Files that are neither sounds nor pictures always
    // get 8.
    const auto fate = sound || file.ends_with(".png") || file.ends_with(".jpg") ? random() % 9 : 8;
    const auto noise = [&random] { return static_cast<char>(random()); };
    // Fate 5 may hit any bit of the file, 6 and 7 only one in the first 100 bytes. The file must
    // not be empty here, as its size is part of the divisor.
    const std::size_t bit = random() % (fate == 5 ? 8 * bytes.size() : 8 * std::min<std::size_t>(bytes.size(), 100));
    if (fate == 1) bytes.clear();
    if (fate == 2) bytes.resize(bytes.size() / 2);
    if (fate == 3) std::ranges::generate(bytes, noise);
    // The last 16 bytes stay, so that the file still ends as it should: of 1000 bytes, 500 to 983
    // become noise. This needs at least 32 bytes, or the range would run backwards.
    if (fate == 4) std::generate(bytes.begin() + std::ssize(bytes) / 2, bytes.end() - 16, noise);
    // The bit number splits into a byte and a place in it: 83 is bit 3 of byte 10.
    if (fate >= 5 && fate <= 7)
      bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ 1U << bit % 8);  // mostly in the header
    if (fate != 0) bad.write(file, bytes);
    const bool noticed = fate >= 5 && fate <= 7 && pngThatNoticesTheFlip(file, bit, bytes.size());
    if (fate <= 3 || (fate == 4 && sound) || noticed) hopeless.push_back(file);
  }

  Reader reader("Intro", AssetFolder(bad.path()));
  forEveryScreen(reader, [&] {
    for (const std::string& title : reader.situationTitles()) reader.tap(title);
    reader.rehearsal().paint();
    for (int second = 0; second < 50; ++second) reader.rehearsal().runFrame(1);
  });
  const Lines warnings = reader.warnings();
  for (const std::string& file : files) {
    // The space and the colon keep a name from matching as part of a longer path.
    const auto logged = testing::Contains(testing::HasSubstr(' ' + file + ':'));
    // One reader shows all the screens, so a file that several of them use must still be reported
    // just once.
    EXPECT_THAT(warnings, std::ranges::count(hopeless, file) == 1 ? logged.Times(1) : logged.Times(testing::Le(1)));
  }
}

}  // namespace
}  // namespace book
