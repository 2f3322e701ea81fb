#pragma once

#include <istream>
#include <string>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace book {

// Decoded pixels: red, green and blue bytes, with or without alpha after them.
struct Bitmap {
  SurfaceHandle pixels;
  bool solid = false;     // no pixel is transparent
  bool doubtful = false;  // the file has a flaw that may or may not have spoilt them
};

// Both read a PNG or JPEG file from its start, in pieces, and throw when it is damaged. Measuring reads up to the
// header, and leaves the file at its start; decoding takes long, and may run on any thread.
Size measurePicture(std::istream& file);
Bitmap decodePicture(std::istream& file);

// The same for a file already read.
Size measurePicture(const std::string& bytes);
Bitmap decodePicture(const std::string& bytes);

}  // namespace book
