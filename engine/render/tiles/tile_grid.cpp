/*
 * Converts between longitude and latitude and the tiles of both grids. Positions pass through
 * shares of the whole grid, from 0 at the west or north edge to 1 at the east or south, which are
 * then scaled by the number of columns or rows.
 */
#include "engine/render/tiles/tile_grid.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KyC {
namespace {

double MercatorLatitude(double down) {
  return glm::degrees(std::atan(std::sinh(std::numbers::pi * (1 - 2 * down))));
}

int Columns(KyTileGrid grid, int level) { return grid == KyTileGrid::kGeographic ? 2 << level : 1 << level; }

}  // namespace

double MercatorDown(double latitude) {
  return MercatorDownBeyondLimit(std::clamp(latitude, -kMercatorLatitudeLimit, kMercatorLatitudeLimit));
}

double MercatorDownBeyondLimit(double latitude) {
  // Clamped short of the poles, where the logarithm runs to infinity. Latitudes past the Mercator
  // limit give shares below 0 or above 1.
  const double y =
      std::log(std::tan(std::numbers::pi / 4 + glm::radians(std::clamp(latitude, -89.9, 89.9)) / 2));
  return (1 - y / std::numbers::pi) / 2;
}

KyTileBounds BoundsOf(KyTileGrid grid, const KyTileKey& key) {
  // Geographic level 1 has 4 columns of 90 degrees, so column 2, row 1 spans 0 to 90 east and 0 to
  // 90 south.
  const double width = 360.0 / Columns(grid, key.level);
  const double west = key.column * width - 180;
  if (grid == KyTileGrid::kGeographic)
    return {west, west + width, 90 - (key.row + 1) * width, 90 - key.row * width};
  const double rows = std::ldexp(1.0, key.level);
  return {west, west + width, MercatorLatitude((key.row + 1) / rows), MercatorLatitude(key.row / rows)};
}

// Not clamped: a latitude outside the tile gives a share below 0 or above 1.
double DownwardShare(KyTileGrid grid, const KyTileKey& key, double latitude) {
  if (grid == KyTileGrid::kGeographic) {
    const KyTileBounds bounds = BoundsOf(grid, key);
    return (bounds.north - latitude) / (bounds.north - bounds.south);
  }
  return MercatorDownBeyondLimit(latitude) * std::ldexp(1.0, key.level) - key.row;
}

KyTileKey TileAt(KyTileGrid grid, int level, double longitude, double latitude) {
  const int columns = Columns(grid, level);
  const int rows = grid == KyTileGrid::kGeographic ? columns / 2 : columns;
  const double across = (longitude + 180) / 360;
  const double down = grid == KyTileGrid::kGeographic ? (90 - latitude) / 180 : MercatorDown(latitude);
  const auto index = [](double share, int count) {
    // The far edge belongs to the last tile: longitude 180 gives a share of 1, which with 16
    // columns would be index 16 and becomes 15.
    return std::clamp(static_cast<int>(std::floor(share * count)), 0, count - 1);
  };
  return {level, index(across, columns), index(down, rows)};
}

// Climbs until two rows at most cover the span: rows 10 to 14 become 5 to 7, then 2 to 3, two
// levels up. The result may thus be coarser than the level asked for.
std::pair<KyTileKey, KyTileKey> ColumnOver(KyTileGrid grid, int level, double longitude, double north,
                                           double south) {
  for (;; --level) {
    const KyTileKey top = TileAt(grid, level, longitude, north);
    const KyTileKey bottom = TileAt(grid, level, longitude, south);
    if (bottom.row - top.row <= 1 || level <= 0) return {top, bottom};
  }
}

}  // namespace KyC
