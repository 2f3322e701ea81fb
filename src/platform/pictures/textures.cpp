#include "platform/pictures/textures.h"

#include <algorithm>
#include <utility>

namespace book {

namespace {

// In strips, so that pixels which need converting pass through a small buffer instead of a second whole copy.
bool fill(SDL_Texture& texture, const SDL_Surface& surface) {
  constexpr int stripHeight = 32;
  for (int y = 0; y < surface.h; y += stripHeight) {
    const SDL_Rect strip{0, y, surface.w, std::min(stripHeight, surface.h - y)};
    const Uint8* pixels = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    if (SDL_UpdateTexture(&texture, &strip, pixels, surface.pitch) != 0) return false;
  }
  return true;
}

}  // namespace

void Textures::setScale(double scale) {
  if (std::exchange(scale_, scale) != scale) letterings_.clear();
}

void Textures::workAhead() {
  if (!pictures_.decoded().empty()) of(*pictures_.decoded().begin()->first);
}

const Texture& Textures::of(const Image& image) {
  Texture& texture = images_[&image];
  if (const auto waiting = pictures_.decoded().extract(&image)) {
    texture = upload(*waiting.mapped().pixels, waiting.mapped().solid);
    if (!texture.handle) log_.warn(SdlError("cannot show " + image.file).what());
    // One that cannot be shown keeps no bytes, and is not tried again.
    pictures_.budget().hold(&image, texture.handle ? bytesOf(image.size) : 0, [this, &image] {
      images_.erase(&image);
      return true;
    });
  }
  return texture;
}

const Texture& Textures::of(const Text& text, Size box) {
  for (const Lettering& known : letterings_) {
    if (known.text == text && known.box == box) return known.texture;
  }
  Texture texture;
  try {
    if (const SurfaceHandle surface = font_.render(text, box, scale_)) {
      texture = upload(*surface, false);
      if (!texture.handle) throw SdlError("cannot show it");
    }
  } catch (const std::exception& error) {
    // Once: the next text would most likely fail for the same reason.
    if (!std::exchange(textFailed_, true)) {
      log_.warn(std::string("font ") + Font::file + ": cannot set \"" + text.content + "\": " + error.what());
    }
  }
  letterings_.push_back({text, box, std::move(texture)});
  return letterings_.back().texture;
}

Texture Textures::upload(SDL_Surface& surface, bool solid) {
  TextureHandle handle{
      SDL_CreateTexture(&renderer_, surface.format->format, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h)};
  if (!handle || !fill(*handle, surface)) return {};
  return {std::move(handle), surface.w, surface.h, solid};
}

}  // namespace book
