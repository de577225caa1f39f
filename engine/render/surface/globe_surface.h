#pragma once

#include <map>

#include "engine/device/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/surface/ground_grain.h"
#include "engine/render/surface/surface_imagery.h"

namespace KyC {

// The ground: the scene's background picture, with the image-tile layers over it.
class KyGlobeSurface : public KyRenderer {
 public:
  // Those that the next frame shows, from the bottom up.
  void SetImageLayers(std::vector<KyImageTileLayer*> layers) { imageLayers_ = std::move(layers); }

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  struct CachedMesh {
    KyMesh mesh;
    unsigned lastFrame = 0;
  };

  const KyMesh& MeshOf(const KyTileKey& tile, KyGlContext& context);
  void TrimCache();

  std::map<KyTileKey, CachedMesh> meshes_;
  unsigned frame_ = 0;
  KyGroundGrain grain_;
  std::vector<KyImageTileLayer*> imageLayers_;
  KySurfaceImagery imagery_;
};

}  // namespace KyC
