#include "platform/font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace book {
namespace {

constexpr const char* fontFile = "fonts/nanum.ttf";

// A few syllables of the book's texts. A font without them would set every text in boxes.
constexpr std::u32string_view someHangul = U"안전해요";

// Sizes are whole points, so the scale goes into the resolution, which has finer steps.
constexpr double dpiOfOnePixelAPoint = 72;

}  // namespace

Font::Font(const AssetFolder& assets) {
  const auto unusable = [&assets](const std::string& reason) {
    return std::runtime_error("no usable font at " + (assets.root() / fontFile).string() + ": " + reason);
  };
  StreamHandle stream;
  try {
    stream = assets.open(fontFile);
  } catch (const std::exception& error) {
    throw unusable(error.what());
  }
  font_.reset(TTF_OpenFontRW(stream.release(), 1, 40));  // which closes the stream with the font, or at once
  if (!font_ || !render({"가", 40, {}}, designSize.width, 1)) throw unusable(SDL_GetError());
  if (!std::ranges::all_of(someHangul,
                           [this](char32_t letter) { return TTF_GlyphIsProvided32(font_.get(), letter) != 0; })) {
    throw unusable("it cannot show Korean");
  }
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);  // the same proportions at every size
}

SurfaceHandle Font::render(const Text& text, double width, double scale) const {
  const auto dpi = static_cast<unsigned>(std::max(1.0, std::floor(dpiOfOnePixelAPoint * scale)));
  if (TTF_SetFontSizeDPI(font_.get(), text.size, dpi, dpi) != 0) return nullptr;
  const SDL_Color colour{text.colour.red, text.colour.green, text.colour.blue, SDL_ALPHA_OPAQUE};
  const auto wrapAt = static_cast<Uint32>(std::ceil(width * scale));
  return SurfaceHandle{TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.content.c_str(), colour, wrapAt)};
}

}  // namespace book
