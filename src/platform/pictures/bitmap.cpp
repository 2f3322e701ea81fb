#include "platform/pictures/bitmap.h"

#include <algorithm>
#include <cerrno>
#include <span>
#include <sstream>

#include "platform/pictures/jpeg_reader.h"
#include "platform/pictures/png_reader.h"

namespace book {
namespace {

struct Pixel {
  Uint8 red, green, blue, alpha;
};

std::span<Pixel> row(SDL_Surface& surface, int y) {
  void* start = rowOf(surface, y);
  return {static_cast<Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

// Leaves the file at its start.
bool isPng(std::istream& file) {
  std::string start(4, '\0');
  errno = 0;
  file.read(start.data(), std::ssize(start));
  if (file.bad()) failedToRead(errno, "the file cannot be read");
  file.clear();
  file.seekg(0);
  return start == "\x89PNG";
}

SurfaceHandle surfaceOf(Size size, Uint32 format) {
  return SurfaceHandle{allocated(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32, format),
      "no room")};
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

Size measurePicture(std::istream& file) {
  constexpr double longestSide = 16384;       // more than any renderer takes
  constexpr double mostPixels = 2048 * 2048;  // nearly twice the largest default picture; each costs time and memory
  const Size size = isPng(file) ? measurePng(file) : measureJpeg(file);
  file.clear();
  file.seekg(0);
  if (std::max(size.width, size.height) > longestSide || size.width * size.height > mostPixels) {
    throw std::runtime_error("the picture is too large");
  }
  return size;
}

Bitmap decodePicture(std::istream& file) {
  const Size size = measurePicture(file);
  if (isPng(file)) {
    Bitmap bitmap{surfaceOf(size, SDL_PIXELFORMAT_RGBA32)};
    decodePng(file, *bitmap.pixels);
    bitmap.solid = spreadEdgeColours(*bitmap.pixels);
    return bitmap;
  }
  // Three bytes a pixel: a page's pictures can wait a while for the painter.
  Bitmap bitmap{surfaceOf(size, SDL_PIXELFORMAT_RGB24), true};
  bitmap.doubtful = decodeJpeg(file, *bitmap.pixels);
  return bitmap;
}

Size measurePicture(const std::string& bytes) {
  std::istringstream file(bytes);
  return measurePicture(file);
}

Bitmap decodePicture(const std::string& bytes) {
  std::istringstream file(bytes);
  return decodePicture(file);
}

}  // namespace book
