#pragma once

// The pictures that go into the atlas. A field keeps, in its alpha, how far each texel is from the edge of a
// shape, so that the shape is sharp at any size and can be given a halo.

#include <glm/vec2.hpp>

#include <functional>

#include "engine/common/image.h"

namespace KyC::KySprites {

// `valueAt` answers from 0, far outside the shape, to 1.
KyImageData MakeField(const glm::ivec2& size, const std::function<float(const glm::ivec2&)>& valueAt);

// Falls from 1 at its middle texel to 0 at this many texels from it. Dots, lines and boxes are cut from it.
inline constexpr int kConeRadius = 32;
inline constexpr glm::ivec2 kConeSize{2 * kConeRadius + 1};
KyImageData MakeCone();

// The engine's own icon. Its measures are CSS pixels from the place that it points at.
inline constexpr glm::vec2 kPinLeast{-13, -31};
inline constexpr glm::vec2 kPinGreatest{13, 5};
inline constexpr float kPinReach = 4;  // the field's, to either side of the edge
inline constexpr float kPinDensity = 2;
inline constexpr glm::ivec2 kPinSize{52, 72};
KyImageData MakePin();

// The size of an image in which each square of `factor` by `factor` pixels became one, and that image.
glm::ivec2 ReducedSize(const KyImageData& image, int factor);
KyImageData Reduce(const KyImageData& image, int factor);

}  // namespace KyC::KySprites
