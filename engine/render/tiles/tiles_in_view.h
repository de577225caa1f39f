#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/device/view.h"
#include "engine/render/tiles/tile_grid.h"

namespace KyC {

// The level of the definition's grid at which a tile covers a few hundred pixels where the view looks, or the
// nearest of the definition's levels to it. Nothing for levels finer than any that the grid can number.
std::optional<int> LevelForView(const KyView& view, const KyTileDefinition& definition);

struct KyTileInView {
  KyTileKey key;
  double need = 0;  // greater for one nearer the eye
};

// The tiles of the grid at that level that the view sees and that reach the part of the earth wanted, nearest
// the eye first and at most `count` of them. `reaches` is asked of tiles of every level on the way.
std::vector<KyTileInView> TilesInView(const KyView& view, KyTileGrid grid, int level, size_t count,
                                      const std::function<bool(const KyTileKey&)>& reaches);

}  // namespace KyC
