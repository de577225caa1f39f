#include "engine/render/tiles/tiles_in_view.h"

#include <algorithm>
#include <numbers>
#include <queue>

namespace KyC {
namespace {

constexpr double kTilePixels = 256;
// Beyond that, the grid's numbers no longer fit, and a tile is a few centimetres across.
constexpr int kMaxLevel = 26;
// Above it, a tile may cover more than a hemisphere, which no sphere through its corners holds.
constexpr int kFirstBoundedLevel = 2;
constexpr double kMetresPerDegree = kEarthRadius * std::numbers::pi / 180;

struct Sphere {
  KyVec3d center;
  double radius;
};

Sphere SphereOf(KyTileGrid grid, const KyTileKey& key) {
  const KyTileBounds bounds = BoundsOf(grid, key);
  const double longitude = (bounds.west + bounds.east) / 2;
  const double latitude = (bounds.south + bounds.north) / 2;
  const KyVec3d center = KyMath::ToWorld({longitude, latitude, 0});
  double radius = 0;
  for (const double x : {bounds.west, longitude, bounds.east}) {
    for (const double y : {bounds.south, latitude, bounds.north})
      radius = std::max(radius, glm::distance(center, KyMath::ToWorld({x, y, 0})));
  }
  return {center, radius};
}

// What the view looks at, or the ground below the eye where it looks at the sky.
KyVec3d Target(const KyView& view) {
  const std::optional<KyVec3d> ground = view.GroundAt(view.size / 2.0);
  return ground ? *ground : glm::normalize(view.eye) * kEarthRadius;
}

std::vector<KyTileKey> FirstTiles(KyTileGrid grid) {
  if (grid == KyTileGrid::kGeographic) return {{0, 0, 0}, {0, 1, 0}};
  return {{0, 0, 0}};
}

}  // namespace

std::optional<int> LevelForView(const KyView& view, const KyTileDefinition& definition) {
  if (definition.levelBegin > kMaxLevel) return std::nullopt;
  const KyVec3d target = Target(view);
  const KyPoint3d place = KyMath::ToPlace(target);
  const double pixelsPerMetre = view.focalLength / std::max(glm::distance(view.eye, target), 1.0);
  const auto pixelsAcross = [&](int level) {
    const KyTileBounds bounds = BoundsOf(definition.grid, TileAt(definition.grid, level, place.x, place.y));
    return (bounds.north - bounds.south) * kMetresPerDegree * pixelsPerMetre;
  };
  const int last = std::min(definition.levelEnd, kMaxLevel);
  int level = definition.levelBegin;
  while (level < last && pixelsAcross(level + 1) >= kTilePixels) ++level;
  return level;
}

std::vector<KyTileInView> TilesInView(const KyView& view, KyTileGrid grid, int level, size_t count,
                                      const std::function<bool(const KyTileKey&)>& reaches) {
  // Nearest first, so that the search ends as soon as it has enough.
  using Entry = std::pair<double, KyTileKey>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (const KyTileKey& key : FirstTiles(grid)) {
    if (reaches(key)) open.emplace(0, key);
  }
  std::vector<KyTileInView> found;
  while (!open.empty() && found.size() < count) {
    const auto [distance, key] = open.top();
    open.pop();
    if (key.level == level) {
      found.push_back({key, 1 / std::max(distance, 1.0)});
      continue;
    }
    for (const KyTileKey& child : key.Children()) {
      if (!reaches(child)) continue;
      if (child.level < kFirstBoundedLevel) {
        open.emplace(0, child);
        continue;
      }
      const Sphere sphere = SphereOf(grid, child);
      if (!view.Sees(sphere.center, sphere.radius) || view.IsBehindEarth(sphere.center, sphere.radius))
        continue;
      open.emplace(std::max(glm::distance(view.eye, sphere.center) - sphere.radius, 0.0), child);
    }
  }
  return found;
}

}  // namespace KyC
