#pragma once

#include <istream>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace book {

// Both read the file from where it stands, and throw with the decoder's reason. The surface is RGB, and as large as the
// picture measures. Decoding tells whether bytes were left over after the pixels: mere padding, or the only sign of
// damage.
Size measureJpeg(std::istream& file);
bool decodeJpeg(std::istream& file, SDL_Surface& surface);

}  // namespace book
