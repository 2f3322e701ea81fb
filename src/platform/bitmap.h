#pragma once

#include <string>

#include "platform/sdl.h"

namespace book {

// Decoded pixels, 32 bits each in the order red, green, blue, alpha.
struct Bitmap {
  SurfaceHandle pixels;
  bool solid = false;  // no pixel is transparent
};

// Takes the bytes of a PNG or JPEG file; throws when they are damaged.
Bitmap decodePicture(const std::string& bytes);

}  // namespace book
