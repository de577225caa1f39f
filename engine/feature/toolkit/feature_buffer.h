#pragma once

#include <cstdint>
#include <optional>

#include "engine/feature/feature.h"

namespace KyC {

// The most GeoJSON text that a compressed feature buffer may unpack to.
inline constexpr size_t kMaxFeatureText = 64 << 20;

// The features of a compressed buffer, GeoJSON text in a zlib stream, loose and held only by the answer.
// Nothing, with the reason reported, for bytes that are not such a buffer, that unpack to more than
// kMaxFeatureText, or that are more than an int counts.
std::optional<KyFeatureArray> UncompressBufferToFeatureList(const std::uint8_t* bytes, std::uint64_t count);

}  // namespace KyC
