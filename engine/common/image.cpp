/*
 * Turns the bytes of a picture file into four-channel pixels in two passes of stb_image: the
 * header first, so that the limit on pixels applies before any are decoded, then the picture.
 * Refusals go through Refuse, which answers null or throws when memory ran out. The decoder's
 * limits are static in KyImageMemory, so each load sets them before it calls the decoder.
 */
#include "engine/common/image.h"

#include <stb/stb_image.h>

#include <utility>

#include "engine/common/image_memory.h"
#include "platform/system.h"

namespace KyC {
namespace {

// A few bytes of header must not be able to claim gigabytes.
constexpr size_t kMaxFileSize = 1 << 28;
constexpr size_t kMaxBytesPerPixel = 10;
constexpr size_t kDecoderBytes = 4 << 20;

// Divides rounding down: a colour of 200 at alpha 128 becomes 100, and alpha 0 gives black.
void Premultiply(KyImageData& image) {
  for (size_t i = 0; i < image.pixels.size(); i += KyImageData::kChannels) {
    const unsigned alpha = image.pixels[i + 3];
    if (alpha == 255) continue;
    for (size_t c = i; c < i + 3; ++c)
      image.pixels[c] = static_cast<std::uint8_t>(image.pixels[c] * alpha / 255);
  }
}

KyImagePtr Refuse(const KyString& name, const char* reason) {
  // Reading the flag also clears it, or the next bad file would throw as well.
  if (std::exchange(KyImageMemory::ranOut, false)) throw std::bad_alloc();  // which is not the file's fault
  Platform::Report("cannot use the image " + name.Bytes() + ": " + reason);
  return nullptr;
}

}  // namespace

KyImagePtr KyImgUtility::LoadImageData(std::string_view bytes, const KyString& name, bool premultiply,
                                       std::int64_t maxPixels) {
  if (bytes.size() > kMaxFileSize) return Refuse(name, "it is too large");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());

  auto image = std::make_shared<KyImageData>();
  int channels = 0;
  KyImageMemory::largestBlock = kDecoderBytes + 2 * bytes.size();
  if (!stbi_info_from_memory(data, size, &image->width, &image->height, &channels)) {
    return Refuse(name, "it is neither PNG nor JPEG");
  }
  if (std::int64_t{image->width} * image->height > maxPixels) return Refuse(name, "it is too large");

  // A picture of 1000 by 1000 raises the limit by 10,000,000 bytes. A block over the limit fails
  // without setting ranOut, so such a file is reported as damaged.
  KyImageMemory::largestBlock += kMaxBytesPerPixel * image->width * image->height;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, size, &image->width, &image->height, &channels, KyImageData::kChannels),
      &stbi_image_free);
  if (!decoded) return Refuse(name, "it is damaged");
  const std::int64_t decodedBytes = std::int64_t{image->width} * image->height * KyImageData::kChannels;
  image->pixels.assign(decoded.get(), decoded.get() + decodedBytes);

  if (premultiply) Premultiply(*image);
  return image;
}

}  // namespace KyC
