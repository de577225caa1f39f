#pragma once

#include "engine/device/view.h"
#include "engine/render/renderer.h"

namespace KyC {

// The blue of the sky from below, and the halo round the earth from above.
class KyAtmosphere : public KyRenderer {
 public:
  // With its shader, light is scattered as in real air, which also veils what lies far away. Without, the sky
  // is a plain gradient and the halo a plain ring.
  bool IsShaderUsed() const { return shaderUsed_; }
  void SetShaderUsed(bool used) { Change(shaderUsed_, used); }

  // For the frame about to be drawn: whether there is a picture of the sky behind, which the air then covers
  // only where it is thick, near the horizon.
  void SetOverSkyBox(bool over) { overSkyBox_ = over; }

  // The `haze` that shaders of the ground and of things on it are given.
  float GetHaze(const KyView& view) const;

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  bool shaderUsed_ = false;
  bool overSkyBox_ = false;
};

}  // namespace KyC
