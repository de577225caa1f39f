#pragma once

#include <map>
#include <set>

#include "engine/device/view.h"
#include "engine/feature/feature_store.h"
#include "engine/render/tiles/tile_requests.h"

namespace KyC {

// The points of one point-tile layer: those of the tiles that the view needs, at the one level that suits it,
// are in the layer's store. Tiles that the view has left are kept aside, up to a bound, for when it comes
// back.
class KyPointTiles {
 public:
  KyPointTiles(const KyTileDefinition& definition, KyFeatureStore& store);
  KyPointTiles(const KyPointTiles&) = delete;

  // For a frame of this view: shows the tiles that it needs and has, hides the others, and asks for those it
  // lacks, as far as `budget` goes. `now` is in seconds. Answers the requests still running.
  int Show(const KyView& view, double now, int budget);

 private:
  bool Accept(const KyTileKey& key, const std::string& bytes, const std::string& address);
  void Reveal(const KyTileKey& key);
  void Hide(const KyTileKey& key);

  KyFeatureStore& store_;
  std::map<KyTileKey, KyFeatureArray> points_;
  std::set<KyTileKey> shown_;
  KyTileRequests requests_;
  unsigned frame_ = 0;
};

}  // namespace KyC
