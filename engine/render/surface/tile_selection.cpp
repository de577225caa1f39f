#include "engine/render/surface/tile_selection.h"

#include <algorithm>

#include "engine/render/surface/tile_mesh.h"

namespace KyC {
namespace {

constexpr double kMaxPixelError = 0.5;
constexpr int kMaxLevel = 22;

class Selector {
 public:
  Selector(const KyView& view, double maxPixels)
      : view_(view),
        maxPixels_(maxPixels),
        height_(std::max(std::abs(view.EyeHeight()), 0.1)),
        horizon_(std::acos(kEarthRadius / (kEarthRadius + height_))) {}

  void Visit(const KyTileKey& tile, std::vector<KyTileKey>& selected) const {
    const KyVec3d center = TileCenter(tile);
    const double radius = std::max(glm::distance(center, KyMath::ToWorld(tile.PlaceAt(0, 0))),
                                   glm::distance(center, KyMath::ToWorld(tile.PlaceAt(0, 1))));
    if (!view_.Sees(center, radius) || IsBeyondHorizon(center, radius)) return;

    const double distance = std::max(glm::distance(view_.eye, center) - radius, height_);
    const bool smooth = TileMeshError(tile) * view_.focalLength / distance <= kMaxPixelError;
    const bool sharp = maxPixels_ <= 0 || 2 * radius * view_.focalLength / distance <= maxPixels_;
    if (tile.level == kMaxLevel || (smooth && sharp)) return selected.push_back(tile);
    for (const KyTileKey& child : tile.Children()) Visit(child, selected);
  }

 private:
  bool IsBeyondHorizon(const KyVec3d& center, double radius) const {
    const double angularRadius = 2 * std::asin(radius / (2 * kEarthRadius));
    return KyMath::AngleBetween(view_.eye, center) - angularRadius > horizon_;
  }

  const KyView& view_;
  double maxPixels_;
  double height_;
  double horizon_;  // the angle at the earth's centre from the eye to its horizon
};

}  // namespace

std::vector<KyTileKey> SelectTiles(const KyView& view, double maxPixels) {
  const Selector selector(view, maxPixels);
  std::vector<KyTileKey> selected;
  for (const int column : {0, 1}) selector.Visit({0, column, 0}, selected);
  return selected;
}

}  // namespace KyC
