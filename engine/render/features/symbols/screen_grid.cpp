/*
 * Tells whether a box on the screen is free, and takes it if so. Boxes are filed by square cells,
 * so a new one is compared with those nearby instead of with the whole screen.
 */
#include "engine/render/features/symbols/screen_grid.h"

namespace KyC {
namespace {

constexpr float kCellPixels = 48;

}  // namespace

// CellAt reads `area_`, which must therefore be set first. An area 100 pixels wide ends in cell 2
// and so has 3 columns.
KyScreenGrid::KyScreenGrid(const KyPixelBox& area)
    : area_(area), size_(CellAt(area.greatest) + 1), cells_(static_cast<size_t>(size_.x) * size_.y) {}

bool KyScreenGrid::Take(const KyPixelBox& box, const void* owner) {
  const glm::ivec2 first = CellAt(box.least);
  const glm::ivec2 last = CellAt(box.greatest);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      for (const Taken& taken : cells_[y * size_.x + x]) {
        if (taken.box.Overlaps(box) && taken.owner != owner) return false;
      }
    }
  }
  // Filed only after the cells have been checked, so a refusal leaves no trace.
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) cells_[y * size_.x + x].push_back({box, owner});
  }
  return true;
}

glm::ivec2 KyScreenGrid::CellAt(const glm::vec2& pixel) const {
  // A box beyond the area is filed in the cells at its border, which keeps the indices in range.
  return (glm::clamp(pixel, area_.least, area_.greatest) - area_.least) / kCellPixels;
}

}  // namespace KyC
