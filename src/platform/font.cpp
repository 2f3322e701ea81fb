#include "platform/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

namespace book {
namespace {

// Sizes are whole points, so the scale goes into the resolution, which has finer steps.
constexpr unsigned dpiOfOnePixelAPoint = 72;

// How far a line or a letter may reach, in times its size. Reaching further, it would be cut off by its box, or
// take memory out of all proportion. The default font's lines are 1.15 times their size.
constexpr int reach = 3;

// The texts are the program's own literals, so they are valid UTF-8.
std::vector<std::string> lettersOf(const std::string& text) {
  std::vector<std::string> letters;
  for (const char byte : text) {
    const bool continues = (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
    if (continues && !letters.empty()) {
      letters.back() += byte;
    } else {
      letters.emplace_back(1, byte);
    }
  }
  return letters;
}

char32_t codeOf(const std::string& letter) {
  const auto lead = static_cast<unsigned char>(letter.front());
  char32_t code = letter.size() == 1 ? lead : lead & (0x3FU >> (letter.size() - 1));
  for (const char byte : letter.substr(1)) code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
  return code;
}

// Blended letters are ARGB pixels, 32 bits each.
bool hasInk(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    void* start = rowOf(surface, y);
    const std::span<const Uint32> row{static_cast<const Uint32*>(start), static_cast<std::size_t>(surface.w)};
    if (std::ranges::any_of(row, [&surface](Uint32 pixel) { return (pixel & surface.format->Amask) != 0; })) {
      return true;
    }
  }
  return false;
}

}  // namespace

Font::Font(const AssetFolder& assets, const std::vector<Text>& texts) {
  const auto unusable = [&assets](const std::string& reason) {
    return std::runtime_error("no usable font at " + (assets.root() / file).string() + ": " + reason);
  };
  try {
    bytes_ = assets.read(file);
  } catch (const std::exception& error) {
    throw unusable(error.what());
  }
  font_.reset(TTF_OpenFontRW(streamOver(bytes_), 1, 40));
  if (!font_) throw unusable(SDL_GetError());
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);  // the same proportions at every size

  std::map<int, std::set<std::string>> lettersBySize;
  for (const Text& text : texts) {
    for (std::string& letter : lettersOf(text.content)) lettersBySize[text.size].insert(std::move(letter));
  }
  try {
    for (const auto& [size, letters] : lettersBySize) prove(size, letters);
  } catch (const std::exception& error) {
    throw unusable(error.what());
  }
}

// Measuring comes before setting, which takes memory in proportion.
void Font::prove(int size, const std::set<std::string>& letters) const {
  TTF_Font* font = font_.get();
  if (TTF_SetFontSizeDPI(font, size, dpiOfOnePixelAPoint, dpiOfOnePixelAPoint) != 0) {
    throw SdlError("it cannot be set at size " + std::to_string(size));
  }
  const auto inBounds = [size](int pixels) { return std::abs(pixels) <= reach * size; };
  const std::array lines{TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
  if (TTF_FontHeight(font) <= 0 || !std::ranges::all_of(lines, inBounds)) {
    throw std::runtime_error("its lines are out of all proportion at size " + std::to_string(size) + ": " +
                             std::to_string(lines[0]) + " pixels above the base line, " + std::to_string(lines[1]) +
                             " below, " + std::to_string(lines[2]) + " apart");
  }
  for (const std::string& letter : letters) {
    const char32_t code = codeOf(letter);
    if (code < U' ') continue;  // a line break, which is the wrapping's
    if (TTF_GlyphIsProvided32(font, code) == 0) {
      throw std::runtime_error("it cannot show \"" + letter + "\", which the book's texts use");
    }
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) {
      throw SdlError("it cannot read its letter \"" + letter + "\"");
    }
    if (!std::ranges::all_of(std::array{minX, maxX, minY, maxY, advance}, inBounds)) {
      throw std::runtime_error("its letter \"" + letter + "\" is out of all proportion at size " +
                               std::to_string(size));
    }
    if (code == U' ') continue;  // the one letter without ink
    const SurfaceHandle shown{TTF_RenderGlyph32_Blended(font, code, {0, 0, 0, SDL_ALPHA_OPAQUE})};
    if (!shown) throw SdlError("it cannot set its letter \"" + letter + "\"");
    if (!hasInk(*shown)) throw std::runtime_error("its letter \"" + letter + "\" shows nothing");
  }
}

SurfaceHandle Font::render(const Text& text, double width, double scale) const {
  constexpr double mostPixels = 2048 * 2048;  // as many as a picture may have; a text is set whole, then cut
  TTF_Font* font = font_.get();
  const auto dpi = static_cast<unsigned>(std::max(1.0, std::floor(dpiOfOnePixelAPoint * scale)));
  if (TTF_SetFontSizeDPI(font, text.size, dpi, dpi) != 0) throw SdlError("cannot set the size");
  int lineWidth = 0;
  int lineHeight = 0;
  if (TTF_SizeUTF8(font, text.content.c_str(), &lineWidth, &lineHeight) != 0) throw SdlError("cannot measure it");
  // Wrapping takes about as many pixels as the one line would.
  if (static_cast<double>(lineWidth) * lineHeight > mostPixels) throw std::runtime_error("it would be too large");
  if (lineWidth == 0) return nullptr;

  const SDL_Color colour{text.colour.red, text.colour.green, text.colour.blue, SDL_ALPHA_OPAQUE};
  const auto wrapAt = static_cast<Uint32>(std::ceil(width * scale));
  return SurfaceHandle{
      required(TTF_RenderUTF8_Blended_Wrapped(font, text.content.c_str(), colour, wrapAt), "cannot set it")};
}

}  // namespace book
