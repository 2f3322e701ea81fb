#pragma once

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

// Both take the bytes of a PNG or JPEG file and throw when they are damaged. Measuring reads only the header;
// decoding takes long, and may run on any thread.
Size measurePicture(const std::string& bytes);
Bitmap decodePicture(const std::string& bytes);

}  // namespace book
