#include "engine/feature/toolkit/feature_buffer.h"

#include <stb/stb_image.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>

#include "engine/common/image_memory.h"
#include "engine/feature/geojson/geojson.h"
#include "platform/system.h"

namespace KyC {
namespace {

// stb's zlib decoder grows its output through the image decoder's allocator, which holds it to the bound.
std::optional<std::string> Inflate(const std::uint8_t* bytes, int count) {
  KyImageMemory::largestBlock = kMaxFeatureText;
  int size = 0;
  const std::unique_ptr<char, decltype(&stbi_image_free)> text(
      stbi_zlib_decode_malloc(reinterpret_cast<const char*>(bytes), count, &size), &stbi_image_free);
  if (std::exchange(KyImageMemory::ranOut, false)) throw std::bad_alloc();  // which is not the buffer's fault
  if (!text) return std::nullopt;
  return std::string(text.get(), static_cast<size_t>(size));
}

}  // namespace

std::optional<KyFeatureArray> UncompressBufferToFeatureList(const std::uint8_t* bytes, std::uint64_t count) {
  if (count == 0 || count > INT_MAX) {
    Platform::Report("a feature buffer holds from 1 to " + std::to_string(INT_MAX) + " bytes");
    return std::nullopt;
  }
  const std::optional<std::string> text = Inflate(bytes, static_cast<int>(count));
  if (!text) {
    Platform::Report("the feature buffer is not a zlib stream, or unpacks to more than " +
                     std::to_string(kMaxFeatureText >> 20) + " MB");
    return std::nullopt;
  }
  // The store ends with this call, and leaves its features loose.
  KyFeatureStore store;
  if (!ReadGeoJson(*text, "the feature buffer", store)) return std::nullopt;
  return store.GetAllFeatures();
}

}  // namespace KyC
