#pragma once

#include <map>

#include "engine/device/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/surface/ground_grain.h"

namespace KyC {

// The ground, under the scene's background picture.
class KyGlobeSurface : public KyRenderer {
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
};

}  // namespace KyC
