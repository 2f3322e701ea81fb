#pragma once

#include <istream>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace book {

// Both read the file from where it stands, and throw with the decoder's reason. The surface is RGBA, and as large
// as the picture measures.
Size measurePng(std::istream& file);
void decodePng(std::istream& file, SDL_Surface& surface);

}  // namespace book
