#pragma once

#include <functional>

#include "engine/feature/geometry/pit.h"
#include "engine/render/features/surfaces/rings.h"
#include "engine/render/tiles/tile_grid.h"

namespace KyC {

// The height of the ground at a place's longitude and latitude, as it is drawn.
using KyGroundHeight = std::function<double(const KyPoint3d&)>;

// A pit as it is drawn: its rims on the ground, and its flat bottom.
struct KyPitShape {
  std::vector<KyRings> pieces;  // outer rims and the rims of their islands, with the ground's heights
  double bottom = 0;            // its altitude
  KyPoint3d center;             // on the ground in the middle of its bounds
  KyTileBounds bounds{};        // of its rims

  bool IsEmpty() const { return pieces.empty(); }
  // How far down its walls go, at the deepest.
  double Depth() const;
};

// Rims have enough places that walls follow the ground, which is no lower than the bottom. The bottom lies
// the pit's depth below the lowest place of its rims, or at the altitude that it gives.
KyPitShape ShapeOf(const KyGeoPit& pit, const KyGroundHeight& heightAt);

}  // namespace KyC
