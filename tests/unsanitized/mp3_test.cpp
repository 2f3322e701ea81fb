// The decoder where an allocation of its library fails, as when memory runs out. This program replaces malloc, which
// the sanitizers replace as well, so it is built without them.
#include "platform/audio/mp3.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <fstream>
#include <new>
#include <sstream>
#include <string_view>

extern "C" {
void* __libc_malloc(std::size_t bytes);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* memory, std::size_t bytes);
}

namespace {

// The allocations that the MP3 library makes while `counting`, and the one of them that fails: -1 while none is to.
bool counting = false;
long made = 0;
long failing = -1;

bool refused(void* caller) {
  if (!counting) return false;
  counting = false;  // while it looks, as the lookup may allocate
  Dl_info library{};
  const bool decoder = dladdr(caller, &library) != 0 && library.dli_fname != nullptr &&
                       std::string_view(library.dli_fname).find("libmpg123") != std::string_view::npos;
  counting = true;
  return decoder && made++ == failing;
}

}  // namespace

extern "C" void* malloc(std::size_t bytes) noexcept {
  return refused(__builtin_return_address(0)) ? nullptr : __libc_malloc(bytes);
}
extern "C" void* calloc(std::size_t count, std::size_t bytes) noexcept {
  return refused(__builtin_return_address(0)) ? nullptr : __libc_calloc(count, bytes);
}
extern "C" void* realloc(void* memory, std::size_t bytes) noexcept {
  return refused(__builtin_return_address(0)) ? nullptr : __libc_realloc(memory, bytes);
}

namespace book {
namespace {

std::string testSound(const std::string& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(std::string(BOOK_TEST_SOUNDS) + "/" + file, std::ios::binary).rdbuf();
  return bytes.str();
}

DecodedMp3 decodedFailing(long allocation, const std::string& bytes) {
  failing = allocation;
  made = 0;
  counting = true;
  try {
    DecodedMp3 decoded = decodeMp3(bytes, 30);
    counting = false;
    return decoded;
  } catch (...) {
    counting = false;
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
    const long allocations = made;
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
