/*
 * Turns a story number into its title and its two pages, and keeps the chosen number in the
 * settings. A header bar stores the number before it leaves its page, and the interstitial screen
 * reads it back to find the page to open.
 */
#include "story/stories.h"

#include <array>

#include "engine/services.h"
#include "story/story.h"

namespace book {
namespace {

// A number stored earlier is found only under this same key.
constexpr const char* storyNumberKey = "integer";

// The order is the numbering: the entry at index 0 is story 1. The array takes its size from the
// list, and storedStory takes its upper limit from the array.
constexpr std::array stories{
    Story{"친구들과 유치원에서 놀아요", Abook1::createScene, Sbook1::createScene},
    Story{"통학 버스에서 내려요", Abook2::createScene, Sbook2::createScene},
    Story{"횡단보도를 건너가요", Abook3::createScene, Sbook3::createScene},
    Story{"마트에 가요(입구)", Abook4::createScene, Sbook4::createScene},
    Story{"마트에 가요(복도)", Abook5::createScene, Sbook5::createScene},
    Story{"마트에 가요(카트)", Abook6::createScene, Sbook6::createScene},
    Story{"자동차를 타요", Abook7::createScene, Sbook7::createScene},
    Story{"놀이공원에 가요", Abook8::createScene, Sbook8::createScene},
    Story{"좁은 골목길을 걸어요", Abook9::createScene, Sbook9::createScene},
    Story{"화장실에 가요", Abook10::createScene, Sbook10::createScene},
};

}  // namespace

// A number outside the table throws std::out_of_range. That includes 0, since -1 becomes a huge
// index in the cast.
const Story& story(int number) { return stories.at(static_cast<std::size_t>(number - 1)); }

void storeStoryNumber(int number) { services().settings.write(storyNumberKey, number); }

// Checks the range before calling story, so a bad stored number gives null and no exception. The
// pointer leads into the constant table and stays valid.
const Story* storedStory() {
  const int number = services().settings.read(storyNumberKey);
  return number >= 1 && number <= std::ssize(stories) ? &story(number) : nullptr;
}

}  // namespace book
