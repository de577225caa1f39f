#pragma once

#include <utility>

#include "engine/render/surface/tile_key.h"
#include "engine/render/tiles/tile_definition.h"

namespace KyC {

// Where a tile of a grid lies, in degrees.
struct KyTileBounds {
  double west;
  double east;
  double south;
  double north;
};

KyTileBounds BoundsOf(KyTileGrid grid, const KyTileKey& key);

// How far down a tile of the grid a latitude lies: 0 on its northern edge, 1 on its southern, and beyond them
// outside it. In the Mercator grid the projection's own distance, which is what its pictures are drawn in.
double DownwardShare(KyTileGrid grid, const KyTileKey& key, double latitude);

// The tile of the grid at that level that holds the place.
KyTileKey TileAt(KyTileGrid grid, int level, double longitude, double latitude);

// The tiles of one column that hold the longitude from the northern latitude down to the southern: at the
// finest level, from `level` up, where they are one tile or two, one below the other.
std::pair<KyTileKey, KyTileKey> ColumnOver(KyTileGrid grid, int level, double longitude, double north,
                                           double south);

// How far down the whole Mercator grid a latitude lies: 0 at the projection's northern limit, 1 at its
// southern.
double MercatorDown(double latitude);
// The same, past the limits too, where no picture of the grid lies: so that none is stretched there.
double MercatorDownBeyondLimit(double latitude);

// The projection's limit, beyond which the Mercator grid has no tiles.
inline constexpr double kMercatorLatitudeLimit = 85.0511287798066;

}  // namespace KyC
