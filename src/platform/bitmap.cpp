#include "platform/bitmap.h"

#include <SDL_image.h>

#include <span>

namespace book {
namespace {

struct Pixel {
  Uint8 red, green, blue, alpha;
};

std::span<Pixel> row(SDL_Surface& surface, int y) {
  void* start = static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  return {static_cast<Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

// The JPEG decoder would fill the missing part with grey and call that a success.
bool cutShort(const std::string& bytes) {
  if (bytes.starts_with("\x89PNG")) return bytes.rfind("IEND") == std::string::npos;
  if (bytes.starts_with("\xFF\xD8")) return bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) == std::string::npos;
  return false;
}

// Smooth scaling mixes in the colour of fully transparent pixels, which is black as a rule. Giving them the
// colour of a visible neighbour keeps a dark fringe off the outlines. Tells whether the picture is solid.
bool spreadEdgeColours(SDL_Surface& surface) {
  const auto share = [](Pixel& a, Pixel& b) {
    if (a.alpha == 0 && b.alpha != 0) a = {b.red, b.green, b.blue, 0};
    if (b.alpha == 0 && a.alpha != 0) b = {a.red, a.green, a.blue, 0};
  };
  bool solid = true;
  for (int y = 0; y < surface.h; ++y) {
    const std::span<Pixel> pixels = row(surface, y);
    const std::span<Pixel> above = row(surface, y > 0 ? y - 1 : y);
    for (std::size_t x = 0; x < pixels.size(); ++x) {
      solid = solid && pixels[x].alpha == SDL_ALPHA_OPAQUE;
      share(pixels[x], above[x]);
      if (x > 0) share(pixels[x], pixels[x - 1]);
    }
  }
  return solid;
}

}  // namespace

Bitmap decodePicture(const std::string& bytes) {
  if (cutShort(bytes)) throw std::runtime_error("the file is cut short");
  SurfaceHandle surface{required(IMG_Load_RW(streamOver(bytes), SDL_TRUE), "damaged")};
  const bool withoutAlpha =
      surface->format->format == SDL_PIXELFORMAT_RGB24 && SDL_HasColorKey(surface.get()) == SDL_FALSE;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(required(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "unusable"));
  }
  const bool solid = withoutAlpha || spreadEdgeColours(*surface);
  return {std::move(surface), solid};
}

}  // namespace book
