#include "engine/render/tiles/point_tiles.h"

#include <set>

#include "engine/feature/geojson/geojson.h"
#include "engine/render/tiles/tiles_in_view.h"
#include "platform/system.h"

namespace KyC {
namespace {

constexpr size_t kMaxTiles = 128;
// Of GeoJSON, some ten thousand points: so that the tiles kept stay within what a page can hold.
constexpr size_t kMaxTileBytes = 2 << 20;
// Wanted at once, so fewer than are kept: a view that needs more takes the nearest.
constexpr size_t kMaxTilesInView = 64;

}  // namespace

KyPointTiles::KyPointTiles(const KyTileDefinition& definition, KyFeatureStore& store)
    : store_(store),
      stream_(
          definition, kMaxTiles,
          {.take = [](const std::string& address, const std::string& bytes) -> std::optional<KyFeatureArray> {
             if (bytes.size() <= kMaxTileBytes) return ReadGeoJsonPoints(bytes, address);
             Platform::Report("the point tile " + address + " is too large");
             return std::nullopt;
           },
           // It was wanted when it was asked for, and the view that asked is still the last one.
           .arrived = [this](const KyTileKey& key) { Reveal(key, **stream_.Find(key)); }}) {}

int KyPointTiles::Show(const KyView& view, double now, int budget) {
  stream_.NextFrame(++frame_);
  const KyTileDefinition& definition = stream_.GetDefinition();
  const std::optional<int> level = LevelForView(view, definition);
  const std::vector<KyTileInView> tiles =
      level ? TilesInView(view, definition.grid, *level, kMaxTilesInView,
                          [&](const KyTileKey& key) { return stream_.Covers(key); })
            : std::vector<KyTileInView>();
  std::set<KyTileKey> wanted;
  for (const KyTileInView& tile : tiles) {
    wanted.insert(tile.key);
    if (const Points* points = stream_.WantAlone(tile.key, tile.need)) Reveal(tile.key, **points);
  }
  const int running = stream_.Request(budget, now);
  // Those that the stream let go meanwhile were no longer wanted either.
  std::erase_if(shown_, [&](const auto& entry) {
    if (wanted.contains(entry.first)) return false;
    Hide(entry.second);
    return true;
  });
  return running;
}

// A script may have taken a point elsewhere meanwhile; it is left there.
void KyPointTiles::Reveal(const KyTileKey& key, const KyFeatureArray& points) {
  if (!shown_.emplace(key, points).second) return;
  for (const KyRef<KyFeature>& feature : points) {
    if (!feature->GetStore()) store_.AddFeature(feature);
  }
}

void KyPointTiles::Hide(const KyFeatureArray& points) {
  for (const KyRef<KyFeature>& feature : points) {
    if (feature->GetStore() == &store_) KyFeatureFolder::Detach(*feature);
  }
}

}  // namespace KyC
