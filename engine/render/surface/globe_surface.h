#pragma once

#include <map>

#include "engine/device/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/surface/ground_grain.h"
#include "engine/render/surface/surface_imagery.h"
#include "engine/render/terrain/terrains.h"

namespace KyC {

// The ground: the scene's background picture, with the image-tile layers over it.
class KyGlobeSurface : public KyRenderer {
 public:
  // Those that the next frame shows, from the bottom up.
  void SetImageLayers(std::vector<KyImageTileLayer*> layers) { imageLayers_ = std::move(layers); }
  // The ground of the next frame, drawn that many times as high.
  void SetTerrains(KyTerrains& terrains, double exaggeration) {
    terrains_ = &terrains;
    exaggeration_ = exaggeration;
  }

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  struct CachedMesh {
    KyMesh mesh;
    unsigned lastFrame = 0;
    std::pair<unsigned, double> ground;  // the terrains' version and the exaggeration that it was made for
    std::uint64_t heightChanges = 0;     // the count that it has seen
  };

  const KyMesh& MeshOf(const KyTileKey& tile, KyGlContext& context);
  void TrimCache();

  std::map<KyTileKey, CachedMesh> meshes_;
  unsigned frame_ = 0;
  KyGroundGrain grain_;
  std::vector<KyImageTileLayer*> imageLayers_;
  KyTerrains* terrains_ = nullptr;  // its scene's, which outlive it
  double exaggeration_ = 1;
  KySurfaceImagery imagery_;
};

}  // namespace KyC
