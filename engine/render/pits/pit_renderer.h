#pragma once

#include <tuple>

#include "engine/common/ground_shape.h"
#include "engine/device/texture.h"
#include "engine/device/texture_param.h"
#include "engine/render/pits/ground_cuts.h"
#include "engine/render/pits/pit_meshes.h"
#include "engine/render/pits/pits.h"
#include "engine/render/renderer.h"

namespace KyC {

// Draws the walls and the bottoms of a scene's pits, and tells the ground where they cut it away.
class KyPitRenderer : public KyRenderer {
 public:
  // For the next frame: the pits, on the ground as drawn.
  void Prepare(const KyPits& pits, const KyGroundShape& ground, KyRenderArgs& args);
  const KyGroundCuts& GetGroundCuts() const { return cuts_; }
  // How far below the ground the deepest pit goes.
  double GetGreatestDepth() const;

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  // An image of the render device's, and how it is laid on.
  struct Dirt {
    void Update(const KyTextureParam& param);
    KyImagePtr image;
    KyTexture texture;
    glm::vec4 scale{1};  // metres or repeats across and down, and 1 for each that counts metres
  };

  // The versions of the pits and the ground, and the count of the ground's height changes.
  std::tuple<unsigned, KyGroundShape::Version, std::uint64_t> madeFor_{~0u, {~0u, 0}, 0};
  std::vector<KyPitShape> shapes_;  // of those that have any
  std::vector<KyPitMeshes> meshes_;
  KyGroundCuts cuts_;
  Dirt wall_;
  Dirt bottom_;
};

}  // namespace KyC
