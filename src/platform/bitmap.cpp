#include "platform/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "platform/big_endian.h"

namespace book {
namespace {

struct Pixel {
  Uint8 red, green, blue, alpha;
};

std::span<Pixel> row(SDL_Surface& surface, int y) {
  void* start = static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  return {static_cast<Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

constexpr std::size_t longestSide = 16384;  // more than any renderer takes

Size checkedSize(std::size_t width, std::size_t height, bool complete) {
  // The JPEG decoder would fill a missing end with grey and call that a success.
  if (!complete) throw std::runtime_error("the file is cut short");
  if (std::max(width, height) > longestSide) throw std::runtime_error("the picture is too large");
  return {static_cast<double>(width), static_cast<double>(height)};
}

Size measurePng(const std::string& bytes) {
  return checkedSize(numberAt(bytes, 16, 4), numberAt(bytes, 20, 4), bytes.rfind("IEND") != std::string::npos);
}

// Steps from segment to segment up to the frame header, which is any of C0 to CF but three.
Size measureJpeg(const std::string& bytes) {
  for (std::size_t offset = 2;;) {
    const std::size_t marker = numberAt(bytes, offset, 2);
    if (marker >> 4U == 0xFFC && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC) {
      const bool ends = bytes.find("\xFF\xD9", offset) != std::string::npos;
      return checkedSize(numberAt(bytes, offset + 7, 2), numberAt(bytes, offset + 5, 2), ends);
    }
    const bool padding = marker == 0xFFFF || marker >> 8U != 0xFF;
    offset += padding ? 1 : 2 + numberAt(bytes, offset + 2, 2);
  }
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

Size measurePicture(const std::string& bytes) {
  if (bytes.starts_with("\x89PNG")) return measurePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return measureJpeg(bytes);
  throw std::runtime_error("neither a PNG nor a JPEG file");
}

Bitmap decodePicture(const std::string& bytes) {
  SurfaceHandle surface{required(IMG_Load_RW(streamOver(bytes), SDL_TRUE), "damaged")};
  const Uint32 format = surface->format->format;
  if (format == SDL_PIXELFORMAT_RGB24 && SDL_HasColorKey(surface.get()) == SDL_FALSE) return {std::move(surface), true};
  if (format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(required(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "unusable"));
  }
  const bool solid = spreadEdgeColours(*surface);
  return {std::move(surface), solid};
}

}  // namespace book
