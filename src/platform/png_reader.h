#pragma once

#include <string>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace book {

// Both throw with the decoder's reason. The surface is RGBA, and as large as the picture measures.
Size measurePng(const std::string& bytes);
void decodePng(const std::string& bytes, SDL_Surface& surface);

}  // namespace book
