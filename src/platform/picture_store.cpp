#include "platform/picture_store.h"

namespace book {

const Image& PictureStore::load(const std::string& file) {
  const auto [entry, isNew] = images_.try_emplace(file);
  Image& image = entry->second;
  if (!isNew) return image;

  image.file = file;
  try {
    Bitmap bitmap = decodePicture(assets_.read(file));
    image.size = {static_cast<double>(bitmap.pixels->w), static_cast<double>(bitmap.pixels->h)};
    decoded_.emplace_back(&image, std::move(bitmap));
  } catch (const std::exception& error) {
    log_.warn("cannot load picture " + file + ": " + error.what());
  }
  return image;
}

}  // namespace book
