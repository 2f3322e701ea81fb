#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl.h"

namespace book {

// A glyph where shaping puts it, in pixels from the pen, y upward.
struct PlacedGlyph {
  unsigned index = 0;    // in the font; 0 is the box that stands for a letter it lacks
  unsigned cluster = 0;  // the byte of the line at which its letter begins
  double xOffset = 0;
  double yOffset = 0;
  double xAdvance = 0;
  double yAdvance = 0;
};

// How far a glyph's inked pixels spread, in pixels.
struct Ink {
  bool inBounds = true;  // false when its outline reaches further than was allowed, and it was not drawn
  int width = 0;
  int height = 0;
};

// Shapes a line as the text renderer does: with the same shaping library over the same bytes, read through FreeType
// with the same character map, at the same size and hinting, left to right in no particular script, with the font's
// own features. The library stops a line at 16,384 glyphs, or 64 a letter for a longer one, whatever the font's
// tables hold.
class Shaper {
 public:
  explicit Shaper(const std::string& bytes);  // which must outlive it

  void setSize(int size);  // in pixels
  std::vector<PlacedGlyph> shape(const std::string& line) const;

  // Measures the glyph's outline, and draws it only if it stays within `reach` pixels of the pen.
  Ink inkOf(unsigned index, double reach) const;

 private:
  Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::unique_ptr<FT_StreamRec> stream_ = std::make_unique<FT_StreamRec>();  // the face reads through it
  Handle<FT_FaceRec_, FT_Done_Face> face_;
  Handle<hb_font_t, hb_font_destroy> font_;
  Handle<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
};

}  // namespace book
