#pragma once

#include <vector>

#include "engine/device/view.h"
#include "engine/render/surface/tile_key.h"

namespace KyC {

// The tiles that cover what the view sees, each fine enough for its place on the screen.
std::vector<KyTileKey> SelectTiles(const KyView& view);

}  // namespace KyC
