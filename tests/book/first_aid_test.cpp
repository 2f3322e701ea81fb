/*
 * Pages through the first-aid books with a Reader, checking the order and transition of the turns,
 * then whether a bar lies over or under each book's picture.
 */
#include "support/reader.h"

namespace book {
namespace {

// Returns the last happening of each tap, read before the transition is waited out. The limit of
// 10 ends the loop should the pages form a ring.
Lines pageThrough(Reader& reader, const char* button) {
  Lines arrivals;
  while (reader.sees(button) && arrivals.size() < 10) {
    reader.tap(button);
    arrivals.push_back(reader.happenings().back());
    reader.waitOutTransition();
  }
  return arrivals;
}

TEST(FirstAid, ReadsFromFractureToElectricShockAndBack) {
  Reader reader("AidMain");
  reader.tap(Vec2{454, 471});
  EXPECT_TRUE(reader.sees("골절"));
  EXPECT_THAT(pageThrough(reader, "icon/right_off.png"),
              testing::ElementsAre("screen AidBook2 page-turn 0.5", "screen AidBook3 page-turn 0.5",
                                   "screen AidBook1 page-turn 0.5", "screen AidBook5 page-turn 0.5"));
  // Starts from the page where the forward walk ended, so these two checks cannot swap places.
  EXPECT_THAT(pageThrough(reader, "icon/left_off.png"),
              testing::ElementsAre("screen AidBook1 none 0", "screen AidBook3 none 0", "screen AidBook2 page-turn 0.5",
                                   "screen AidBook4 none 0"));
}

TEST(FirstAid, ABarBroughtBackLiesUnderThePicturesOfSomeBooksAndOverThoseOfOthers) {
  const struct {
    const char* book;
    const char* picture;
    bool barOnTop;
  } cases[] = {{"AidBook3", "aid/aid3/p_7.png", false}, {"AidBook4", "aid/aid4/p_9.png", true}};
  Reader reader("AidMain");
  for (const auto& [book, picture, barOnTop] : cases) {
    reader.open(book);
    reader.wait(45);
    reader.tap("btn/scroll_1.png");
    const Lines names = reader.names();
    ASSERT_THAT(names, testing::IsSupersetOf({picture, "bg/story_bar.jpg"}));
    // Later names lie higher. The assertion must come first, because a missing name would yield
    // the end iterator and still compare as a position.
    EXPECT_EQ(std::ranges::find(names, "bg/story_bar.jpg") > std::ranges::find(names, picture), barOnTop) << book;
  }
}

}  // namespace
}  // namespace book
