/*
 * Serves ground heights from tiles that a stream fetches and keeps. Want turns a ground tile into
 * the keys of height tiles with about its detail and hands them to the stream. HeightAt reads only
 * what the stream already holds, from the finest level that has come down to the coarsest. Each
 * arrival or drop passes the tile's bounds to changed_, since heights there may now come from
 * another level.
 */
#include "engine/render/terrain/terrarium_tiles.h"

#include "engine/render/surface/tile_mesh.h"

namespace KyC {
namespace {

constexpr size_t kMaxTiles = 64;  // of 256 pixels square, a quarter of a megabyte each

// The degrees across a tile of the grid at level 0.
double DegreesAtFirstLevel(KyTileGrid grid) { return grid == KyTileGrid::kGeographic ? 180 : 360; }

// Beyond which the grid has no tiles.
double LatitudeLimit(KyTileGrid grid) {
  return grid == KyTileGrid::kWebMercator ? kMercatorLatitudeLimit : 90;
}

}  // namespace

KyTerrariumTiles::KyTerrariumTiles(const KyTileDefinition& definition)
    : stream_(definition, kMaxTiles,
              {.take = [](const std::string& address,
                          const std::string& bytes) { return KyTerrariumTile::Decode(bytes, address); },
               .arrived =
                   [this](const KyTileKey& key) {
                     // It only rises, and a drop does not lower it: it is an upper bound for where
                     // HeightAt begins, and one that is too high costs only lookups that find
                     // nothing.
                     finestLevel_ = std::max(finestLevel_, key.level);
                     Changed(key);
                   },
               .dropped = [this](const KyTileKey& key) { Changed(key); }}) {}

// Built anew from the definition, because the stream's callbacks hold this object's address. The
// clone starts with no tiles and no listener.
std::unique_ptr<KyHeightSource> KyTerrariumTiles::Clone() const {
  return std::make_unique<KyTerrariumTiles>(Definition());
}

std::optional<double> KyTerrariumTiles::HeightAt(double longitude, double latitude) const {
  // A NaN fails the comparisons in Holds, so it never reaches the conversion to a row and column.
  if (!Holds(longitude, latitude)) return std::nullopt;
  const KyTileGrid grid = Definition().grid;
  for (int level = std::min(finestLevel_, Definition().levelEnd); level >= Definition().levelBegin; --level) {
    const KyTileKey key = TileAt(grid, level, longitude, latitude);
    if (const Tile* tile = stream_.Find(key)) {
      const KyTileBounds bounds = BoundsOf(grid, key);
      // Longitude is linear across a tile in both grids, but latitude is not in Web Mercator, so
      // the share downward comes from the grid.
      return (*tile)->HeightAt((longitude - bounds.west) / (bounds.east - bounds.west),
                               DownwardShare(grid, key, latitude));
    }
  }
  return std::nullopt;
}

KyRect2d KyTerrariumTiles::GetBounds() const { return Definition().GetBounds(); }

void KyTerrariumTiles::Want(const KyTileKey& groundTile, double need) {
  // A height tile needs no place on the GPU, so the test accepts each one as it is.
  for (const KyTileKey& key : TilesFor(groundTile)) stream_.Want(key, need, [](const Tile&) { return true; });
}

bool KyTerrariumTiles::Holds(double longitude, double latitude) const {
  const KyTileDefinition& definition = Definition();
  const double limit = LatitudeLimit(definition.grid);
  return longitude >= definition.west && longitude <= definition.east && latitude >= definition.south &&
         latitude <= definition.north && std::abs(latitude) <= limit;
}

// One or two keys of one column, or none for a ground tile wholly beyond the grid's latitudes:
// with edges at 90 and 87 degrees, north is cut to the Mercator limit, about 85.05, which is below
// south.
std::vector<KyTileKey> KyTerrariumTiles::TilesFor(const KyTileKey& groundTile) const {
  const KyTileDefinition& definition = Definition();
  const KyPoint3d northWest = groundTile.PlaceAt(0, 0);
  const KyPoint3d southEast = groundTile.PlaceAt(1, 1);
  const double longitude = (northWest.x + southEast.x) / 2;
  // Inside its edges, which in the geographic grid are those of the terrain's tiles too.
  const double inset = (northWest.y - southEast.y) * 1e-6;
  const double limit = LatitudeLimit(definition.grid);
  const double north = std::min(northWest.y - inset, limit);
  const double south = std::max(southEast.y + inset, -limit);
  if (north <= south) return {};

  const double vertexDegrees = groundTile.Degrees() / kTileMeshCells;
  // At least 1, so that a definition with a sample size of 0 does not divide by zero.
  const double pixels = std::max(definition.sampleSize, 1);
  // Rounded up, so that pixels are no farther apart than vertices. With 256 samples in Web
  // Mercator, a pixel spans 1.40625 degrees at level 0; for vertices 0.01 degrees apart the ratio
  // is 140.6, its logarithm 7.1, and the level 8.
  const int fine =
      static_cast<int>(std::ceil(std::log2(DegreesAtFirstLevel(definition.grid) / pixels / vertexDegrees)));
  // No finer than a tile as wide as the ground tile.
  const int widest = groundTile.level + (definition.grid == KyTileGrid::kWebMercator ? 1 : 0);
  const auto [top, bottom] =
      ColumnOver(definition.grid, std::clamp(fine, 0, widest), longitude, north, south);
  std::vector<KyTileKey> keys;
  for (int row = top.row; row <= bottom.row; ++row) keys.push_back({top.level, top.column, row});
  return keys;
}

void KyTerrariumTiles::Changed(const KyTileKey& key) {
  const KyTileBounds bounds = BoundsOf(Definition().grid, key);
  changed_({bounds.west, bounds.north, bounds.east, bounds.south});
}

}  // namespace KyC
