#include "platform/mp3.h"

#include <mpg123.h>

#include "platform/sdl.h"

namespace book {

void checkMp3(std::string_view bytes) {
  const Handle<mpg123_handle, mpg123_delete> decoder{mpg123_new(nullptr, nullptr)};
  mpg123_param(decoder.get(), MPG123_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0);
  mpg123_open_feed(decoder.get());
  mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());

  // Fed this way, the library does not guess a length: without a declared one, it counts the frame it has read.
  for (auto left = mpg123_framelength(decoder.get()) - 1; left > 0; --left) {
    const int status = mpg123_framebyframe_next(decoder.get());
    if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
      throw std::runtime_error("the file is cut short or damaged");
  }
}

}  // namespace book
