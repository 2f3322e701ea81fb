#include "platform/font.h"

#include <algorithm>
#include <cmath>

namespace book {
namespace {

constexpr const char* fontFile = "fonts/nanum.ttf";

// Sizes are whole points, so the scale goes into the resolution, which has finer steps.
constexpr double dpiOfOnePixelAPoint = 72;

}  // namespace

Font::Font(const AssetFolder& assets) {
  const std::string file = assets.root() / fontFile;
  font_.reset(TTF_OpenFont(file.c_str(), 40));
  if (!font_ || !render({"가", 40, {}}, designSize.width, 1)) throw SdlError("no usable font at " + file);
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
