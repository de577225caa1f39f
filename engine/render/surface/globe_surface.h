#pragma once

#include <functional>
#include <map>

#include "engine/common/ground_shape.h"
#include "engine/device/mesh.h"
#include "engine/render/pits/ground_cuts.h"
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
  // For the next frame: the terrains, whose tiles it asks for, and the ground that they make as drawn. Both
  // are the scene's, which outlive it.
  void SetTerrains(KyTerrains& terrains, const KyGroundShape& ground) {
    terrains_ = &terrains;
    ground_ = &ground;
  }
  // Where pits take the ground of the next frame away.
  void SetGroundCuts(const KyGroundCuts& cuts) { cuts_ = &cuts; }

  // Draws the tiles that the view needs with the program in use, which gets each tile's "center" from here
  // and whatever else it needs from `setForTile`.
  void DrawTiles(const KyView& view, KyProgram& program, KyGlContext& context,
                 const std::function<void(const KyTileKey&)>& setForTile);

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  struct CachedMesh {
    KyMesh mesh;
    unsigned lastFrame = 0;
    KyGroundShape::Version ground;    // that it was made for
    std::uint64_t heightChanges = 0;  // the count of the ground's height changes that it has seen
  };

  bool IsDetailed() const;
  // The scene's cuts while there are pits to cut, or null.
  const KyGroundCuts* PitCuts() const;
  const KyShaderSource& GroundShaders() const;
  KyProgram& UseProgram(KyRenderArgs& args, const KyDrawState& state);
  const KyMesh& MeshOf(const KyTileKey& tile, KyGlContext& context);
  void TrimCache();

  std::map<KyTileKey, CachedMesh> meshes_;
  unsigned frame_ = 0;
  KyGroundGrain grain_;
  std::vector<KyImageTileLayer*> imageLayers_;
  KyTerrains* terrains_ = nullptr;
  const KyGroundShape* ground_ = &KyGroundShape::Sphere();
  const KyGroundCuts* cuts_ = nullptr;  // its scene's, which outlive it
  KySurfaceImagery imagery_;
};

}  // namespace KyC
