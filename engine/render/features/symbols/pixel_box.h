#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace KyC {

// Symbols are measured in CSS pixels, y downward. No length in a style counts for more than this.
inline constexpr float kMaxSymbolLength = 1000;

// A number from a style, brought into range. NaN gives 0.
inline float Bounded(double value, float least = 0, float greatest = kMaxSymbolLength) {
  return static_cast<float>(std::clamp<double>(std::isnan(value) ? 0 : value, least, greatest));
}

// Top left, top right, bottom left, bottom right.
using KyCorners = std::array<glm::vec2, 4>;

struct KyPixelBox {
  static KyPixelBox Around(const glm::vec2& center, const glm::vec2& half) {
    return {center - half, center + half};
  }

  glm::vec2 Center() const { return (least + greatest) / 2.0f; }
  glm::vec2 Half() const { return (greatest - least) / 2.0f; }
  KyCorners Corners() const { return {{least, {greatest.x, least.y}, {least.x, greatest.y}, greatest}}; }
  KyPixelBox Grown(float margin) const { return {least - margin, greatest + margin}; }

  // With its top and left edges, and without the others.
  bool Contains(const glm::vec2& point) const {
    return point.x >= least.x && point.y >= least.y && point.x < greatest.x && point.y < greatest.y;
  }
  bool Overlaps(const KyPixelBox& other) const {
    return least.x < other.greatest.x && other.least.x < greatest.x && least.y < other.greatest.y &&
           other.least.y < greatest.y;
  }

  glm::vec2 least{0};
  glm::vec2 greatest{0};
};

}  // namespace KyC
