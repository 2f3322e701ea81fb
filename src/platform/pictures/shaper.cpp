#include "platform/pictures/shaper.h"

#include FT_COLOR_H
#include <hb-ft.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace book {
namespace {

// The renderer's light hinting, which keeps the same proportions at every size. It shapes with these flags, and
// draws a glyph with its colours too.
constexpr FT_Int32 loading = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
constexpr FT_Int32 drawing = loading | FT_LOAD_COLOR;

// Drawing a glyph costs in proportion to its outline's points, or more where it is hinted: the most allowed are 12
// times as many as the default font's costliest letter of the book, 잃, has.
constexpr FT_Short mostPoints = 2048;

// FreeType and HarfBuzz count in 64ths of a pixel.
constexpr double pixels(FT_Pos units) { return static_cast<double>(units) / 64; }
constexpr double pixels(hb_position_t units) { return static_cast<double>(units) / 64; }

// Reads the font as the renderer's stream does. A stream that reads, where one over memory would not, makes the
// shaping library take each table from FreeType, which finds it wherever it stands in the font's directory, instead
// of looking it up itself in a directory it takes to be sorted.
unsigned long readFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  const auto& bytes = *static_cast<const std::string*>(stream->descriptor.pointer);
  if (offset > bytes.size()) return count == 0 ? 1 : 0;  // a seek, which fails with anything but 0
  const unsigned long read = std::min<unsigned long>(count, bytes.size() - offset);
  std::copy_n(bytes.data() + offset, read, buffer);
  return count == 0 ? 0 : read;
}

// The character map that the renderer reads: the Windows one for UCS-4 if the font has it, or else the first for
// Unicode or symbols. Where that cannot be set, it keeps FreeType's own choice, as the renderer does.
void chooseTheRenderersMap(FT_Face face) {
  const std::span maps(face->charmaps, static_cast<std::size_t>(face->num_charmaps));
  const auto ucs4 = [](const FT_CharMapRec* map) { return map->platform_id == 3 && map->encoding_id == 10; };
  const auto unicodeOrSymbols = [](const FT_CharMapRec* map) {
    return (map->platform_id == 3 && map->encoding_id <= 1) || (map->platform_id == 2 && map->encoding_id == 1) ||
           map->platform_id == 0;
  };
  auto chosen = std::ranges::find_if(maps, ucs4);
  if (chosen == maps.end()) chosen = std::ranges::find_if(maps, unicodeOrSymbols);
  if (chosen != maps.end()) FT_Set_Charmap(face, *chosen);
}

// The book sets its texts in colours of its own, which tell a page that is ready from one that is not.
std::runtime_error inColour() { return std::runtime_error("it draws its letters in colours of their own"); }

bool inked(const FT_Bitmap& bitmap, const unsigned char* row, unsigned x) {
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] & (0x80U >> (x % 8))) != 0;
  return row[x] != 0;
}

}  // namespace

Shaper::Shaper(const std::string& bytes) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start the shaping of texts");
  library_.reset(library);
  stream_->size = bytes.size();
  stream_->descriptor.pointer = const_cast<std::string*>(&bytes);  // read, never written
  stream_->read = readFont;
  FT_Open_Args reading{};
  reading.flags = FT_OPEN_STREAM;
  reading.stream = stream_.get();
  FT_Face face = nullptr;
  if (FT_Open_Face(library, &reading, 0, &face) != 0) throw std::runtime_error("it cannot be read for shaping");
  face_.reset(face);
  if (FT_IS_SCALABLE(face) == 0) throw std::runtime_error("it has no outlines");
  chooseTheRenderersMap(face);
  font_.reset(hb_ft_font_create_referenced(face));
  hb_ft_font_set_load_flags(font_.get(), loading);
}

void Shaper::setSize(int size) {
  if (FT_Set_Char_Size(face_.get(), 0, FT_F26Dot6{size} * 64, 72, 72) != 0) {
    throw std::runtime_error("it cannot be shaped at size " + std::to_string(size));
  }
  hb_ft_font_changed(font_.get());
}

std::vector<PlacedGlyph> Shaper::shape(const std::string& line) const {
  hb_buffer_t* buffer = buffer_.get();
  hb_buffer_reset(buffer);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
  hb_buffer_add_utf8(buffer, line.data(), static_cast<int>(line.size()), 0, -1);
  hb_shape(font_.get(), buffer, nullptr, 0);
  if (hb_buffer_allocation_successful(buffer) == 0)
    throw std::runtime_error("it turns letters into more glyphs than can be shaped");

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<PlacedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& at = positions[i];
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, pixels(at.x_offset), pixels(at.y_offset),
                      pixels(at.x_advance), pixels(at.y_advance)});
  }
  return glyphs;
}

Ink Shaper::inkOf(unsigned index, double reach) const {
  FT_Face face = face_.get();
  // Unscaled and unhinted, a glyph is read without running its instructions, and with 32,767 points at most.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) {
    throw std::runtime_error("it cannot read its letters");
  }
  const FT_Outline& outline = face->glyph->outline;
  if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && outline.n_points > mostPoints) {
    throw std::runtime_error("its letters are too intricate to draw in time, with " + std::to_string(outline.n_points) +
                             " points where " + std::to_string(mostPoints) + " are the most");
  }
  FT_LayerIterator layers{};
  FT_UInt layer = 0;
  FT_UInt colour = 0;
  if (FT_Get_Color_Glyph_Layer(face, index, &layer, &colour, &layers) != 0) throw inColour();

  if (FT_Load_Glyph(face, index, drawing) != 0) throw std::runtime_error("it cannot read its letters");
  const FT_Glyph_Metrics& metrics = face->glyph->metrics;
  const auto within = [reach](FT_Pos units) { return std::abs(pixels(units)) <= reach; };
  if (!within(metrics.horiBearingX) || !within(metrics.horiBearingX + metrics.width) || !within(metrics.horiBearingY) ||
      !within(metrics.horiBearingY - metrics.height) || !within(metrics.horiAdvance)) {
    return {.inBounds = false};
  }
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) throw std::runtime_error("it cannot draw its letters");

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) throw inColour();
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
    throw std::runtime_error("it draws its letters in pixels of an unknown kind");
  }
  unsigned left = bitmap.width;
  unsigned right = 0;
  unsigned top = bitmap.rows;
  unsigned bottom = 0;
  const auto pitch = static_cast<unsigned>(std::abs(bitmap.pitch));
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    const unsigned char* row = bitmap.buffer + std::size_t{y} * pitch;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      if (!inked(bitmap, row, x)) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right == 0) return {};
  return {.width = static_cast<int>(right - left), .height = static_cast<int>(bottom - top)};
}

}  // namespace book
