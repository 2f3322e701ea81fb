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
  // A text that the machine failed to set is set again when it is next shown, after a frame without it.
  std::erase_if(letterings_, [](Lettering& known) { return known.failedForNow && !std::exchange(known.shown, false); });
}

void Textures::workAhead() {
  if (!pictures_.decoded().empty()) of(*pictures_.decoded().begin()->first);
}

const Texture& Textures::of(const Image& image) {
  static const Texture none;
  if (const auto waiting = pictures_.decoded().extract(&image)) {
    try {
      images_[&image] = upload(*waiting.mapped().pixels, waiting.mapped().solid);
      pictures_.budget().hold(&image, bytesOf(image.size), [this, &image] {
        images_.erase(&image);
        return true;
      });
    } catch (const std::exception& error) {
      // One that the renderer cannot take keeps no bytes, and is tried again only where the machine failed.
      images_.erase(&image);
      pictures_.notShown(image, error);
    }
  }
  const auto known = images_.find(&image);
  return known != images_.end() ? known->second : none;
}

const Texture& Textures::of(const Text& text, Size box) {
  for (Lettering& known : letterings_) {
    if (known.text == text && known.box == box) {
      known.shown = true;
      return known.texture;
    }
  }
  static const Texture none;
  try {
    letterings_.push_back({text, box, {}, false, true});
  } catch (const std::bad_alloc& error) {
    report(text, error);
    return none;
  }
  Lettering& lettering = letterings_.back();
  try {
    if (const SurfaceHandle surface = font_.render(text, box, scale_)) lettering.texture = upload(*surface, false);
  } catch (const std::exception& error) {
    lettering.failedForNow = failedForNow(error);
    report(text, error);
  }
  return lettering.texture;
}

// Where the machine failed, once for each text, and tried again; otherwise once: the next text would most likely fail
// for the same reason.
void Textures::report(const Text& text, const std::exception& error) {
  const std::string failure = std::string("font ") + Font::file + ": cannot set \"" + text.content + "\"";
  if (!failedForNow(error)) {
    if (!std::exchange(textFailed_, true)) log_.warn(failure + ": " + error.what());
  } else if (textsFailedForNow_.insert(text.content).second) {
    log_.warn(failure + " for now: " + reasonOf(error) + "; it is tried again when it is next shown");
  }
}

// A renderer takes textures up to a size of its own, and fails to make a smaller one, or to fill it, only for want of
// memory.
Texture Textures::upload(SDL_Surface& surface, bool solid) {
  SDL_RendererInfo renderer{};
  if (SDL_GetRendererInfo(&renderer_, &renderer) == 0 && renderer.max_texture_width > 0 &&
      (surface.w > renderer.max_texture_width || surface.h > renderer.max_texture_height)) {
    throw std::runtime_error("cannot show it: it is larger than the renderer takes");
  }
  TextureHandle handle{
      allocated(SDL_CreateTexture(&renderer_, surface.format->format, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
                "cannot show it")};
  if (!fill(*handle, surface)) throw SdlOutOfMemory("cannot show it");
  return {std::move(handle), surface.w, surface.h, solid};
}

}  // namespace book
