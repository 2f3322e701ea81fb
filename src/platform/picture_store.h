#pragma once

#include <future>
#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/asset_folder.h"
#include "platform/bitmap.h"

namespace book {

// Loads each picture once and remembers it for good. One that cannot be loaded is logged once and has no size.
// A page needs only the sizes to be built, so its pictures are decoded side by side meanwhile.
class PictureStore final : public Pictures {
 public:
  PictureStore(const AssetFolder& assets, Log& log) : assets_(assets), log_(log) {}

  const Image& load(const std::string& file) override;

  // Waits for all decoding. Comes before a frame is described, so that no damaged picture is listed.
  void finishLoading();

  // Pixels wait here until the painter takes them and keeps them as a texture.
  std::unordered_map<const Image*, Bitmap>& decoded() { return decoded_; }

 private:
  void giveUp(Image& image, const std::exception& error);

  const AssetFolder& assets_;
  Log& log_;
  std::unordered_map<std::string, Image> images_;
  std::vector<std::pair<Image*, std::future<Bitmap>>> decoding_;
  std::unordered_map<const Image*, Bitmap> decoded_;
};

}  // namespace book
