#pragma once

#include <string>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace book {

// Both throw with the decoder's reason. The surface is RGB, and as large as the picture measures.
// Decoding tells whether bytes were left over after the pixels: mere padding, or the only sign of damage.
Size measureJpeg(const std::string& bytes);
bool decodeJpeg(const std::string& bytes, SDL_Surface& surface);

}  // namespace book
