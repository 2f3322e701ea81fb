#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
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

  // A text too tall or too wide for its box at its own size is set smaller, but never below this.
  static constexpr int smallestSize = 20;

  // Throws, naming the file and the text, unless the font sets each of the texts as the renderer will, wherever a line
  // of it starts: each letter as one glyph or so, placed and drawn within the bounds of its lines, with ink in fair
  // proportion and from outlines of a bounded cost, and the whole text within its box at its own size or a smaller
  // one down to the smallest.
  Font(const AssetFolder& assets, const std::vector<TextInBox>& texts);

  // The size at which a text is set in its box: its own, or the largest smaller one at which the start found it to
  // stand whole in it.
  int sizeIn(const Text& text, Size box) const;

  // Sets a text at `scale` pixels a design unit, wrapped at the width of its box in design units. Null when there is
  // nothing to show; throws when the text cannot be set.
  SurfaceHandle render(const Text& text, Size box, double scale) const;

 private:
  using Fitting = std::tuple<std::string, int, double, double>;  // a text's content and size, and its box

  void prove(Shaper& shaper, int size, const std::set<std::string>& contents) const;  // throws the reason why not
  int fittingSize(const TextInBox& each) const;                                       // throws when it fits at no size
  SurfaceHandle setAt(const std::string& content, int size, Size box, double scale, Colour colour) const;

  Started library_{TTF_Init(), TTF_Quit, "cannot start the font library"};
  std::string bytes_;  // the font reads them for as long as it lives
  Handle<TTF_Font, TTF_CloseFont> font_;
  std::map<Fitting, int> smaller_;  // the sizes of the texts that are set smaller than their own
};

}  // namespace book
