#pragma once

#include <vector>

#include "engine/device/view.h"
#include "engine/render/surface/tile_key.h"

namespace KyC {

// The tiles that cover what the view sees, each fine enough for its place on the screen: smooth enough, and
// no more than `maxPixels` across unless that is 0.
std::vector<KyTileKey> SelectTiles(const KyView& view, double maxPixels = 0);

}  // namespace KyC
