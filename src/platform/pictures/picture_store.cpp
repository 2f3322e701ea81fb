#include "platform/pictures/picture_store.h"

#include <utility>

namespace book {

std::size_t bytesOf(Size picture) {
  constexpr std::size_t bytesPerPixel = 4;  // as renderers keep pictures with or without alpha
  return static_cast<std::size_t>(picture.width * picture.height) * bytesPerPixel;
}

// Where the machine cannot even keep its name, the picture is shown as one that cannot be loaded, this time.
const Image& PictureStore::load(const std::string& file) {
  static const Image none;
  try {
    auto known = images_.find(file);
    // Named as it is made, or not made.
    if (known == images_.end()) known = images_.emplace(file, Image{.file = file, .size = {}}).first;
    Image& image = known->second;
    if (!budget_.holds(&image)) decode(image);
    budget_.use(&image);
    return image;
  } catch (const std::bad_alloc& error) {
    failures_.refuses(file, error);
    return none;
  }
}

// Counted from the start, so that room is made before the pixels take it. Measuring reads the file up to its
// header; the worker reads it again, in pieces, when it takes the job.
void PictureStore::decode(Image& image) {
  try {
    std::ifstream file = assets_.open(image.file);
    image.size = measurePicture(file);
    budget_.hold(&image, bytesOf(image.size), [this, &image] {
      decoded_.erase(&image);
      return true;
    });
    decoding_.emplace_back(&image, workers_.add([&assets = assets_, name = image.file] {
      std::ifstream pixels = assets.open(name);
      return decodePicture(pixels);
    }));
  } catch (const std::exception& error) {
    giveUp(image, error);
  }
}

void PictureStore::finishLoading() {
  auto decoding = std::exchange(decoding_, {});
  // Those still in line are decoded here while the workers go on with theirs, which are waited for only then.
  for (auto& [image, job] : decoding) {
    if (budget_.holds(image)) workers_.runHere(job);
  }
  for (auto& [image, job] : decoding) {
    // One that the budget let go meanwhile is decoded again when it is next loaded.
    if (!budget_.holds(image) && workers_.drop(job)) continue;
    try {
      Bitmap pixels = workers_.finish(job);
      if (pixels.doubtful) failures_.note(image->file, "picture " + image->file + ": stray bytes; it may be damaged");
      if (budget_.holds(image)) decoded_.insert_or_assign(image, std::move(pixels));
    } catch (const std::exception& error) {
      giveUp(*image, error);
    }
  }
}

void PictureStore::dropUnneeded() {
  std::erase_if(decoding_, [this](auto& waiting) {
    auto& [image, job] = waiting;
    if (budget_.needed(image) || !workers_.drop(job)) return false;
    budget_.release(image);
    return true;
  });
}

// The picture keeps no bytes. One refused is not tried again; one that the machine failed at is, when it is next
// loaded.
void PictureStore::giveUp(Image& image, const std::exception& error) {
  image.size = {};
  notShown(image, error);
}

void PictureStore::notShown(const Image& image, const std::exception& error) {
  if (failures_.refuses(image.file, error)) {
    budget_.hold(&image, 0, {});
  } else {
    budget_.release(&image);
  }
}

}  // namespace book
