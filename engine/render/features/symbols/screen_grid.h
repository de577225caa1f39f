#pragma once

#include <vector>

#include "engine/render/features/symbols/pixel_box.h"

namespace KyC {

// The boxes that are taken on a screen, filed by the cells that they touch.
class KyScreenGrid {
 public:
  explicit KyScreenGrid(const KyPixelBox& area);

  // False, and nothing is taken, if the box overlaps one of another owner.
  bool Take(const KyPixelBox& box, const void* owner);

 private:
  struct Taken {
    KyPixelBox box;
    const void* owner = nullptr;
  };

  glm::ivec2 CellAt(const glm::vec2& pixel) const;

  KyPixelBox area_;
  glm::ivec2 size_;
  std::vector<std::vector<Taken>> cells_;
};

}  // namespace KyC
