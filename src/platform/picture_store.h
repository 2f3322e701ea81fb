#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"
#include "platform/asset_folder.h"
#include "platform/bitmap.h"

namespace book {

// Decodes each picture once and remembers it for good. One that cannot be loaded is logged once and has no size.
class PictureStore final : public Pictures {
 public:
  using Decoded = std::vector<std::pair<const Image*, Bitmap>>;

  PictureStore(const AssetFolder& assets, Log& log) : assets_(assets), log_(log) {}

  const Image& load(const std::string& file) override;

  // Hands the pixels decoded since the last call to the painter, which keeps them as textures.
  Decoded takeDecoded() { return std::exchange(decoded_, {}); }

 private:
  const AssetFolder& assets_;
  Log& log_;
  std::unordered_map<std::string, Image> images_;
  Decoded decoded_;
};

}  // namespace book
