// The decoder where an allocation of its library fails, as when memory runs out. This program replaces malloc, which
// the sanitizers replace as well, so it is built without them.
#include "platform/audio/mp3.h"

#include <gmock/gmock.h>

#include <fstream>
#include <new>
#include <sstream>
#include <string_view>

#include "unsanitized/failing_malloc.h"

namespace book {
namespace {

std::string testSound(const std::string& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(std::string(BOOK_TEST_SOUNDS) + "/" + file, std::ios::binary).rdbuf();
  return bytes.str();
}

// Of the allocations that the MP3 library makes.
DecodedMp3 decodedFailing(long allocation, const std::string& bytes) {
  failingMalloc = {.library = "libmpg123", .counting = true, .made = 0, .failing = allocation};
  try {
    DecodedMp3 decoded = decodeMp3(bytes, 30);
    failingMalloc.counting = false;
    return decoded;
  } catch (...) {
    failingMalloc.counting = false;
    throw;
  }
}

// Whichever allocation of the library fails, the sound is decoded whole, or the decoder says that memory ran out: it
// never cuts the sound short, nor blames the file. The last holds headers of no frame between two files, after which a
// new decoder goes on.
TEST(Mp3, WhereItsLibraryCannotTakeRoomTheDecoderSaysThatMemoryRanOutAndNeverBlamesTheFile) {
  const std::string tone = testSound("tone.mp3");
  std::string headersOfNoFrame;
  for (int header = 0; header < 100; ++header) headersOfNoFrame += std::string("\xFF\xFA\0\0", 4);
  for (const std::string& bytes : {tone, testSound("stereo_48k.mp3"), tone + testSound("chime_mono.mp3"),
                                   tone + headersOfNoFrame + testSound("chime.mp3")}) {
    ASSERT_FALSE(bytes.empty());
    const DecodedMp3 whole = decodedFailing(-1, bytes);
    const long allocations = failingMalloc.made;
    ASSERT_GT(allocations, 1);
    for (long allocation = 0; allocation < allocations; ++allocation) {
      SCOPED_TRACE("the allocation that fails: " + std::to_string(allocation) + " of " + std::to_string(allocations));
      try {
        const DecodedMp3 decoded = decodedFailing(allocation, bytes);
        ASSERT_EQ(decoded.parts.size(), whole.parts.size());
        for (std::size_t part = 0; part < whole.parts.size(); ++part)
          EXPECT_TRUE(decoded.parts[part].samples == whole.parts[part].samples);
        EXPECT_EQ(decoded.leftOut, whole.leftOut);
      } catch (const std::bad_alloc&) {
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace book
