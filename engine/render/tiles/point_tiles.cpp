#include "engine/render/tiles/point_tiles.h"

#include "engine/feature/geojson/geojson.h"
#include "engine/render/tiles/tiles_in_view.h"

namespace KyC {
namespace {

constexpr size_t kMaxTiles = 128;
// Wanted at once, so fewer than are kept: a view that needs more takes the nearest.
constexpr size_t kMaxTilesInView = 64;

}  // namespace

KyPointTiles::KyPointTiles(const KyTileDefinition& definition, KyFeatureStore& store)
    : store_(store),
      requests_(
          definition, kMaxTiles,
          [this](const KyTileKey& key, const std::string& bytes, const std::string& address) {
            return Accept(key, bytes, address);
          },
          [this](const KyTileKey& key) {
            Hide(key);
            points_.erase(key);
          }) {}

int KyPointTiles::Show(const KyView& view, double now, int budget) {
  requests_.NextFrame(++frame_);
  const KyTileDefinition& definition = requests_.GetDefinition();
  const std::optional<int> level = LevelForView(view, definition);
  const std::vector<KyTileInView> tiles =
      level ? TilesInView(view, definition.grid, *level, kMaxTilesInView,
                          [&](const KyTileKey& key) { return requests_.Reaches(key); })
            : std::vector<KyTileInView>();
  std::set<KyTileKey> wanted;
  for (const KyTileInView& tile : tiles) {
    wanted.insert(tile.key);
    if (requests_.Want(tile.key, tile.need)) Reveal(tile.key);
  }
  const int running = requests_.Request(budget, now);
  for (const KyTileKey& key : std::set(shown_)) {
    if (!wanted.contains(key)) Hide(key);
  }
  return running;
}

bool KyPointTiles::Accept(const KyTileKey& key, const std::string& bytes, const std::string& address) {
  std::optional<KyFeatureArray> points = ReadGeoJsonPoints(bytes, address);
  if (!points) return false;
  points_[key] = std::move(*points);
  // It was wanted when it was asked for, and the view that asked is still the last one.
  Reveal(key);
  return true;
}

// A script may have taken a point elsewhere meanwhile; it is left there.
void KyPointTiles::Reveal(const KyTileKey& key) {
  if (!shown_.insert(key).second) return;
  for (const KyRef<KyFeature>& feature : points_.at(key)) {
    if (!feature->GetStore()) store_.AddFeature(feature);
  }
}

void KyPointTiles::Hide(const KyTileKey& key) {
  if (shown_.erase(key) == 0) return;
  for (const KyRef<KyFeature>& feature : points_.at(key)) {
    if (feature->GetStore() == &store_) KyFeatureFolder::Detach(*feature);
  }
}

}  // namespace KyC
