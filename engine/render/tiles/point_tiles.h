#pragma once

#include <map>
#include <optional>

#include "engine/device/view.h"
#include "engine/feature/feature_store.h"
#include "engine/render/tiles/tile_stream.h"

namespace KyC {

// The points of one point-tile layer: those of the tiles that the view needs, at the one level that suits it,
// are in the layer's store. Tiles that the view has left are kept aside, up to a bound, for when it comes
// back.
class KyPointTiles {
 public:
  KyPointTiles(const KyTileDefinition& definition, KyFeatureStore& store);
  KyPointTiles(const KyPointTiles&) = delete;
  KyPointTiles& operator=(const KyPointTiles&) = delete;
  ~KyPointTiles() = default;

  // For a frame of this view: shows the tiles that it needs and has, hides the others, and asks for those it
  // lacks, as far as `budget` goes. `now` is in seconds. Answers the requests still running.
  int Show(const KyView& view, double now, int budget);

 private:
  using Points = std::optional<KyFeatureArray>;

  void Reveal(const KyTileKey& key, const KyFeatureArray& points);
  void Hide(const KyFeatureArray& points);

  KyFeatureStore& store_;
  std::map<KyTileKey, KyFeatureArray> shown_;  // kept here too, since the stream may let a tile go first
  KyTileStream<Points> stream_;
  unsigned frame_ = 0;
};

}  // namespace KyC
