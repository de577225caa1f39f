#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/common/ky_string.h"

namespace KyC {

// Four bytes a pixel (red, green, blue, alpha), rows from the top.
struct KyImageData {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

using KyImagePtr = std::shared_ptr<const KyImageData>;

class KyImgUtility {
 public:
  static constexpr std::int64_t kMaxPixels = std::int64_t{8192} * 4096;

  // Decodes a PNG or JPEG file. On failure it reports the reason under `name` and answers null. A picture of
  // more than `maxPixels` is refused before it is decoded.
  // With `premultiply`, colours are multiplied by their alpha, which is how the device blends.
  static KyImagePtr LoadImageData(std::string_view bytes, const KyString& name, bool premultiply,
                                  std::int64_t maxPixels = kMaxPixels);
};

}  // namespace KyC
