#pragma once

#include <SDL_ttf.h>

#include "engine/frame.h"
#include "platform/asset_folder.h"
#include "platform/sdl.h"

namespace book {

// The book's one font.
class Font {
 public:
  explicit Font(const AssetFolder& assets);  // throws when the font is unusable

  // Sets a text at `scale` pixels a design unit, wrapped at a width in design units.
  // Null when there is nothing to show.
  SurfaceHandle render(const Text& text, double width, double scale) const;

 private:
  Started library_{TTF_Init(), TTF_Quit, "cannot start the font library"};
  Handle<TTF_Font, TTF_CloseFont> font_;
};

}  // namespace book
