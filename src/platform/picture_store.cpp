#include "platform/picture_store.h"

#include <utility>

namespace book {
namespace {

Bitmap decodeOnOwnThread(const std::string& bytes) {
  const Started errorTexts(0, SDL_TLSCleanup, {});  // SDL frees them by itself only on threads of its own
  return decodePicture(bytes);
}

}  // namespace

std::size_t bytesOf(Size picture) {
  constexpr std::size_t bytesPerPixel = 4;  // as renderers keep pictures with or without alpha
  return static_cast<std::size_t>(picture.width * picture.height) * bytesPerPixel;
}

const Image& PictureStore::load(const std::string& file) {
  const auto [entry, isNew] = images_.try_emplace(file);
  Image& image = entry->second;
  if (isNew) image.file = file;
  if (!budget_.holds(&image)) decode(image);
  budget_.use(&image);
  return image;
}

// Counted from the start, so that room is made before the pixels take it.
void PictureStore::decode(Image& image) {
  try {
    std::string bytes = assets_.read(image.file);
    image.size = measurePicture(bytes);
    budget_.hold(&image, bytesOf(image.size), [this, &image] { decoded_.erase(&image); });
    decoding_.emplace_back(&image, std::async(std::launch::async, decodeOnOwnThread, std::move(bytes)));
  } catch (const std::exception& error) {
    giveUp(image, error);
  }
}

void PictureStore::finishLoading() {
  for (auto& [image, bitmap] : std::exchange(decoding_, {})) {
    try {
      Bitmap pixels = bitmap.get();
      if (pixels.doubtful) warnOnce(*image, "picture " + image->file + ": stray bytes; it may be damaged");
      if (budget_.holds(image)) decoded_.insert_or_assign(image, std::move(pixels));
    } catch (const std::exception& error) {
      giveUp(*image, error);
    }
  }
}

// The picture keeps no bytes, and is not tried again.
void PictureStore::giveUp(Image& image, const std::exception& error) {
  image.size = {};
  budget_.hold(&image, 0, {});
  warnOnce(image, "cannot load picture " + image.file + ": " + error.what());
}

void PictureStore::warnOnce(const Image& image, const std::string& warning) {
  if (reported_.insert(image.file).second) log_.warn(warning);
}

}  // namespace book
