#include "platform/pictures/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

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

// Those whose ink must be a fair share of their size: a Hangul syllable or jamo, a Latin letter or a digit. A mark
// such as a full stop or a comma may be small.
bool isLetter(char32_t code) {
  return (code >= U'가' && code <= U'힣') || (code >= U'\u1100' && code <= U'\u11FF') ||
         (code >= U'\u3130' && code <= U'\u318F') || (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') ||
         (code >= U'a' && code <= U'z');
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines{""};
  for (const char byte : text) {
    if (byte == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += byte;
    }
  }
  return lines;
}

bool inBounds(double pixels, int size) { return std::abs(pixels) <= reach * size; }

// The glyphs already drawn at one size.
using Inks = std::map<unsigned, Ink>;

// Throws the fault, naming the letter.
void proveGlyph(const Shaper& shaper, int size, const PlacedGlyph& glyph, const std::string& letter, Inks& inks) {
  const auto fault = [&letter](const std::string& what) { return std::runtime_error(what + ": \"" + letter + '"'); };
  const std::array placement{glyph.xOffset, glyph.yOffset, glyph.xAdvance, glyph.yAdvance};
  if (!std::ranges::all_of(placement, [size](double pixels) { return inBounds(pixels, size); })) {
    throw fault("it places its letters out of all proportion");
  }
  if (glyph.index == 0) throw fault("it cannot show every letter");
  auto known = inks.find(glyph.index);
  if (known == inks.end()) {
    try {
      known = inks.emplace(glyph.index, shaper.inkOf(glyph.index, reach * size)).first;
    } catch (const std::exception& error) {
      throw fault(error.what());
    }
  }
  const Ink& ink = known->second;
  if (!ink.inBounds) throw fault("its letters reach out of all proportion");
  const char32_t code = codeOf(letter);
  if (code == U' ') return;  // the one letter without ink
  if (ink.width == 0) throw fault("its letters show nothing");
  // The Nanum fonts' letters leave ink over 0.8 of their size; drawn for an em eight times as large, 0.1.
  if (isLetter(code) && 4 * std::max(ink.width, ink.height) < size) throw fault("its letters are specks");
}

// Shaping numbers each glyph with the byte at which its letter begins.
std::string letterAt(const std::string& line, std::size_t byte) {
  if (byte >= line.size()) return "";
  std::size_t end = byte + 1;
  while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0U) == 0x80U) ++end;
  return line.substr(byte, end - byte);
}

bool isSyllable(const std::string& letter) {
  const char32_t code = codeOf(letter);
  return code >= U'가' && code <= U'힣';
}

// A line as the renderer shapes it, on its own. Each letter is counted with the glyphs that shaping makes of it: a
// ligature joins two letters or so, and a letter may take a mark, but a Hangul syllable is one glyph, never its jamo.
void proveRun(const Shaper& shaper, int size, const std::string& run, Inks& inks) {
  const std::vector<PlacedGlyph> glyphs = shaper.shape(run);
  std::map<unsigned, std::size_t> glyphsOfCluster;  // by the byte at which its letters begin
  for (const PlacedGlyph& glyph : glyphs) ++glyphsOfCluster[glyph.cluster];
  std::size_t start = 0;  // letters that shaping dropped count with the glyphs before them
  for (auto cluster = glyphsOfCluster.begin(); cluster != glyphsOfCluster.end(); ++cluster) {
    const auto next = std::next(cluster);
    const std::size_t end = next == glyphsOfCluster.end() ? run.size() : next->first;
    const std::vector<std::string> letters = lettersOf(run.substr(start, end - start));
    const std::size_t made = cluster->second;
    if (made > 2 * letters.size() || 2 * made < letters.size() ||
        (made > letters.size() && std::ranges::any_of(letters, isSyllable))) {
      throw std::runtime_error("it turns letters into too many or too few glyphs: \"" + run.substr(start, end - start) +
                               "\" into " + std::to_string(made));
    }
    start = end;
  }
  for (const PlacedGlyph& glyph : glyphs) proveGlyph(shaper, size, glyph, letterAt(run, glyph.cluster), inks);
}

// The renderer wraps a text in its box and shapes each line on its own, so a font's rules for the start of a run
// apply wherever a line starts. A line starts after a space or a tab, and inside a word too wide for the box: with
// letters wide enough, at any letter. So each line of a text is shaped from each of its letters to its end.
void proveLine(const Shaper& shaper, int size, const std::string& line, Inks& inks) {
  std::size_t start = 0;
  for (const std::string& letter : lettersOf(line)) {
    const std::string run = line.substr(start);
    try {
      proveRun(shaper, size, run, inks);
    } catch (const std::exception& error) {
      if (start == 0) throw;
      throw std::runtime_error(std::string(error.what()) + ", where a line starts at \"" + run + '"');
    }
    start += letter.size();
  }
}

}  // namespace

Font::Font(const AssetFolder& assets, const std::vector<TextInBox>& texts) {
  bool collection = false;
  const auto unusable = [&assets, &collection](const std::string& reason) {
    return std::runtime_error("no usable font at " + (assets.root() / file).string() +
                              (collection ? " (a collection, of which the first font is read)" : "") + ": " + reason);
  };
  try {
    bytes_ = assets.read(file);
  } catch (const std::exception& error) {
    throw unusable(error.what());
  }
  collection = bytes_.starts_with("ttcf");  // and both libraries read its first font
  font_.reset(TTF_OpenFontRW(streamOver(bytes_), 1, 40));
  if (!font_) throw unusable(SDL_GetError());
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);  // the same proportions at every size

  // Each text is proven at its own size before it is set, and again at the size it is set at if that is smaller.
  std::map<int, std::set<std::string>> textsBySize;
  for (const TextInBox& each : texts) textsBySize[each.text.size].insert(each.text.content);
  try {
    Shaper shaper(bytes_);
    for (const auto& [size, contents] : textsBySize) prove(shaper, size, contents);
    std::map<int, std::set<std::string>> fittedBySize;
    for (const TextInBox& each : texts) {
      const int size = fittingSize(each);
      if (size == each.text.size) continue;
      smaller_[{each.text.content, each.text.size, each.box.width, each.box.height}] = size;
      fittedBySize[size].insert(each.text.content);
    }
    for (const auto& [size, contents] : fittedBySize) prove(shaper, size, contents);
  } catch (const std::exception& error) {
    throw unusable(error.what());
  }
}

// Each text is shaped as the renderer will shape it, and each of its glyphs is measured before it is drawn, so the
// proof costs in proportion to the texts whatever the font's tables hold.
void Font::prove(Shaper& shaper, int size, const std::set<std::string>& contents) const {
  TTF_Font* font = font_.get();
  if (TTF_SetFontSizeDPI(font, size, dpiOfOnePixelAPoint, dpiOfOnePixelAPoint) != 0) {
    throw SdlError("it cannot be set at size " + std::to_string(size));
  }
  const std::array lines{TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
  if (TTF_FontHeight(font) <= 0 || !std::ranges::all_of(lines, [size](int pixels) { return inBounds(pixels, size); })) {
    throw std::runtime_error("its lines are out of all proportion at size " + std::to_string(size) + ": " +
                             std::to_string(lines[0]) + " pixels above the base line, " + std::to_string(lines[1]) +
                             " below, " + std::to_string(lines[2]) + " apart");
  }
  shaper.setSize(size);
  Inks inks;
  for (const std::string& content : contents) {
    try {
      for (const std::string& line : linesOf(content)) proveLine(shaper, size, line, inks);
    } catch (const std::exception& error) {
      throw std::runtime_error(std::string(error.what()) + " in \"" + content + "\" at size " + std::to_string(size));
    }
  }
}

// The largest size, from the text's own down to the smallest, at which the renderer sets the text within its box at
// one pixel a design unit, with room to spare for the window's scale. At s pixels a design unit the renderer rounds
// each line's height and width up to whole pixels, and the painter cuts at the box's edges rounded to whole pixels: at
// half a pixel a design unit, the smallest scale the book is made for, that can take 2 design units more for each
// line and 1 more in all in height, and 3 more in width. It costs a measure of the text for each size tried, 21 at
// most, and a setting where the text takes more than a line.
int Font::fittingSize(const TextInBox& each) const {
  const Text& text = each.text;
  const Size narrower{each.box.width - 3, each.box.height};
  TTF_Font* font = font_.get();
  for (int size = text.size; size >= std::min(smallestSize, text.size); --size) {
    if (TTF_SetFontSizeDPI(font, size, dpiOfOnePixelAPoint, dpiOfOnePixelAPoint) != 0) {
      throw SdlError("it cannot be set at size " + std::to_string(size));
    }
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, text.content.c_str(), &width, &height) != 0) throw SdlError("it cannot measure a text");
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    // A text of one line that fits needs only measuring; others are set.
    if (text.content.find('\n') == std::string::npos && width <= narrower.width) {
      if (std::max(height, lineSkip) + 3 <= each.box.height) return size;
      continue;
    }
    const SurfaceHandle set = setAt(text.content, size, narrower, 1, {});
    if (!set) return size;
    const int lines = set->h / lineSkip;
    if (set->w <= narrower.width && set->h + 2 * lines + 1 <= each.box.height) return size;
  }
  throw std::runtime_error(
      "it sets \"" + text.content + "\" larger than its box of " + std::to_string(std::lround(each.box.width)) + " x " +
      std::to_string(std::lround(each.box.height)) + " at every size down to " + std::to_string(smallestSize));
}

int Font::sizeIn(const Text& text, Size box) const {
  const auto fitted = smaller_.find({text.content, text.size, box.width, box.height});
  return fitted == smaller_.end() ? text.size : fitted->second;
}

SurfaceHandle Font::render(const Text& text, Size box, double scale) const {
  return setAt(text.content, sizeIn(text, box), box, scale, text.colour);
}

SurfaceHandle Font::setAt(const std::string& content, int size, Size box, double scale, Colour colour) const {
  constexpr double mostPixels = 2048 * 2048;  // as many as a picture may have; a text is set whole, then cut
  TTF_Font* font = font_.get();
  const auto dpi = static_cast<unsigned>(std::max(1.0, std::floor(dpiOfOnePixelAPoint * scale)));
  // Each text was shaped when the font was proven, so what fails now fails for want of memory, in FreeType as a rule.
  if (TTF_SetFontSizeDPI(font, size, dpi, dpi) != 0) throw SdlOutOfMemory("cannot set the size");
  int lineWidth = 0;
  int lineHeight = 0;
  if (TTF_SizeUTF8(font, content.c_str(), &lineWidth, &lineHeight) != 0) throw SdlOutOfMemory("cannot measure it");
  // Wrapping takes about as many pixels as the one line would.
  if (static_cast<double>(lineWidth) * lineHeight > mostPixels) throw std::runtime_error("it would be too large");
  // Every letter of the text was proven to have ink, so where it comes out empty the shaper had no room for it.
  if (lineWidth == 0 && content.find_first_not_of(" \n") != std::string::npos)
    throw MachineFailure("cannot shape it: out of memory");
  if (lineWidth == 0) return nullptr;

  const SDL_Color ink{colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE};
  const auto wrapAt = static_cast<Uint32>(std::lround(box.width * scale));  // where the painter cuts it
  return SurfaceHandle{allocated(TTF_RenderUTF8_Blended_Wrapped(font, content.c_str(), ink, wrapAt), "cannot set it")};
}

}  // namespace book
