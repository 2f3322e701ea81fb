#pragma once

#include <SDL_ttf.h>

#include <set>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "platform/files/asset_folder.h"
#include "platform/pictures/shaper.h"
#include "platform/sdl.h"

namespace book {

// The book's one font. It is read whole at the start, so a file rewritten or cut short meanwhile changes nothing.
class Font {
 public:
  static constexpr const char* file = "fonts/nanum.ttf";

  // Throws, naming the file and the text, unless the font sets each of the texts at its size as the renderer will,
  // wherever a line of it starts: each letter as one glyph or so, placed and drawn within the bounds of its lines, with
  // ink in fair proportion.
  Font(const AssetFolder& assets, const std::vector<Text>& texts);

  // Sets a text at `scale` pixels a design unit, wrapped at a width in design units. Null when there is
  // nothing to show; throws when the text cannot be set.
  SurfaceHandle render(const Text& text, double width, double scale) const;

 private:
  void prove(Shaper& shaper, int size, const std::set<std::string>& contents) const;  // throws the reason why not

  Started library_{TTF_Init(), TTF_Quit, "cannot start the font library"};
  std::string bytes_;  // the font reads them for as long as it lives
  Handle<TTF_Font, TTF_CloseFont> font_;
};

}  // namespace book
