#include "platform/picture_store.h"

#include <utility>

namespace book {
namespace {

Bitmap decodeOnOwnThread(const std::string& bytes) {
  const Started errorTexts(0, SDL_TLSCleanup, {});  // SDL frees them by itself only on threads of its own
  return decodePicture(bytes);
}

}  // namespace

const Image& PictureStore::load(const std::string& file) {
  const auto [entry, isNew] = images_.try_emplace(file);
  Image& image = entry->second;
  if (!isNew) return image;

  image.file = file;
  try {
    std::string bytes = assets_.read(file);
    image.size = measurePicture(bytes);
    decoding_.emplace_back(&image, std::async(std::launch::async, decodeOnOwnThread, std::move(bytes)));
  } catch (const std::exception& error) {
    giveUp(image, error);
  }
  return image;
}

void PictureStore::finishLoading() {
  for (auto& [image, bitmap] : std::exchange(decoding_, {})) {
    try {
      decoded_.emplace(image, bitmap.get());
      if (decoded_.at(image).doubtful) log_.warn("picture " + image->file + ": stray bytes; it may be damaged");
    } catch (const std::exception& error) {
      giveUp(*image, error);
    }
  }
}

void PictureStore::giveUp(Image& image, const std::exception& error) {
  image.size = {};
  log_.warn("cannot load picture " + image.file + ": " + error.what());
}

}  // namespace book
