#include "engine/render/surface/tile_selection.h"

#include <algorithm>
#include <deque>

#include "engine/render/surface/tile_mesh.h"

namespace KyC {
namespace {

constexpr double kMaxPixelError = 0.5;
constexpr int kMaxLevel = 22;
// All the columns of tiles meet at a pole, so an eye just above one would want more tiles than a frame can
// build. Then the finest refinements stop, and some tiles stay coarser than asked.
constexpr size_t kMaxTiles = 1024;

class Selector {
 public:
  Selector(const KyView& view, double maxPixels)
      : view_(view),
        maxPixels_(maxPixels),
        height_(std::max(std::abs(view.EyeHeight()), 0.1)),
        horizon_(std::acos(kEarthRadius / (kEarthRadius + height_))) {}

  enum class Verdict { kHidden, kFine, kCoarse };

  Verdict Judge(const KyTileKey& tile) const {
    const KyVec3d center = TileCenter(tile);
    const double radius = std::max(glm::distance(center, KyMath::ToWorld(tile.PlaceAt(0, 0))),
                                   glm::distance(center, KyMath::ToWorld(tile.PlaceAt(0, 1))));
    if (!view_.Sees(center, radius) || IsBeyondHorizon(center, radius)) return Verdict::kHidden;

    const double distance = std::max(glm::distance(view_.eye, center) - radius, height_);
    const bool smooth = TileMeshError(tile) * view_.focalLength / distance <= kMaxPixelError;
    const bool sharp = maxPixels_ <= 0 || 2 * radius * view_.focalLength / distance <= maxPixels_;
    return tile.level == kMaxLevel || (smooth && sharp) ? Verdict::kFine : Verdict::kCoarse;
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
  // Level by level, so that what the bound stops is the finest detail, wherever it is.
  std::deque<KyTileKey> open{{0, 0, 0}, {0, 1, 0}};
  for (; !open.empty(); open.pop_front()) {
    const KyTileKey& tile = open.front();
    const Selector::Verdict verdict = selector.Judge(tile);
    if (verdict == Selector::Verdict::kHidden) continue;
    const std::array children = tile.Children();
    const bool roomy = selected.size() + open.size() + children.size() - 1 <= kMaxTiles;
    if (verdict == Selector::Verdict::kFine || !roomy) {
      selected.push_back(tile);
    } else {
      open.insert(open.end(), children.begin(), children.end());
    }
  }
  return selected;
}

}  // namespace KyC
