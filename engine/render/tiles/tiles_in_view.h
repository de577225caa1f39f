#pragma once

#include <functional>
#include <vector>

#include "engine/device/view.h"
#include "engine/render/tiles/tile_grid.h"

namespace KyC {

// The level of the definition's grid at which a tile covers a few hundred pixels where the view looks, or the
// nearest of the definition's levels to it.
int LevelForView(const KyView& view, const KyTileDefinition& definition);

struct KyTileInView {
  KyTileKey key;
  double need;  // greater for one nearer the eye
};

// The tiles of the grid at that level that the view sees and `wanted` accepts, nearest the eye first and at
// most `count` of them.
std::vector<KyTileInView> TilesInView(const KyView& view, KyTileGrid grid, int level, size_t count,
                                      const std::function<bool(const KyTileKey&)>& wanted);

}  // namespace KyC
