#pragma once

#include <vector>

#include "engine/device/program.h"
#include "engine/render/layers/image_tile_layer.h"

namespace KyC {

// Lays the image-tile layers on the ground's tiles: finds, for each ground tile, the pictures that cover it,
// and asks for those that are missing once the frame is drawn.
class KySurfaceImagery {
 public:
  static constexpr int kUnit = 2;  // of the atlas; no other kind of texture may share it

  // For a frame that shows these layers, from the bottom up.
  void Begin(std::vector<KyImageTileLayer*> layers, KyProgram& program, KyGlContext& context);
  bool HasLayers() const { return !layers_.empty(); }
  // `need` ranks the tile's requests against those of other tiles.
  void SetForTile(KyProgram& program, const KyTileKey& tile, double need, KyGlContext& context);
  // Starts the requests that the frame needs, as far as `budget` goes. `now` is in seconds.
  void End(double now, int budget);

 private:
  std::vector<KyHandle<KyLayer>> layers_;
  KyTileAtlas atlas_;
  KyGlObject empty_;  // stands in for the atlas while no layer needs it
  unsigned frame_ = 0;
  bool toldOfHidden_ = false;  // that more layers are shown than the ground takes
};

}  // namespace KyC
