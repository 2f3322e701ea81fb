#pragma once

#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/budget.h"
#include "platform/files/asset_folder.h"
#include "platform/load_failures.h"
#include "platform/pictures/bitmap.h"
#include "platform/workers.h"

namespace book {

// Loads each picture once, and again if the budget let its pixels go, or if the machine failed to decode it. One that
// cannot be loaded is logged once and has no size. A page needs only the sizes to be built, so its pictures are decoded
// by the workers meanwhile.
class PictureStore final : public Pictures {
 public:
  PictureStore(const AssetFolder& assets, Budget& budget, Workers& workers, Log& log)
      : assets_(assets), budget_(budget), workers_(workers), failures_(log, "picture") {}

  const Image& load(const std::string& file) override;

  // Waits for all decoding. Comes before a frame is described, so that no damaged picture is listed.
  void finishLoading();

  // Drops the decoding that waits for a worker, of pictures that no screen on stage or coming on needs.
  void dropUnneeded();

  // The painter could not keep the pixels of a picture. One that the machine failed at is decoded again when it is
  // next loaded.
  void notShown(const Image& image, const std::exception& error);

  // Pixels wait here until the painter takes them and keeps them as a texture.
  std::unordered_map<const Image*, Bitmap>& decoded() { return decoded_; }
  Budget& budget() { return budget_; }

 private:
  void decode(Image& image);
  void giveUp(Image& image, const std::exception& error);

  const AssetFolder& assets_;
  Budget& budget_;
  Workers& workers_;
  LoadFailures failures_;
  std::unordered_map<std::string, Image> images_;
  std::vector<std::pair<Image*, Workers::Job<Bitmap>>> decoding_;
  std::unordered_map<const Image*, Bitmap> decoded_;
};

// The bytes that the painter keeps for a picture.
std::size_t bytesOf(Size picture);

}  // namespace book
