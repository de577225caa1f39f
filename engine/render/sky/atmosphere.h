#pragma once

#include "engine/device/view.h"
#include "engine/render/renderer.h"

namespace KyC {

// The blue of the sky from below, and the halo round the earth from above.
class KyAtmosphere : public KyRenderer {
 public:
  // With its shader, the air also veils what lies far away.
  bool IsShaderUsed() const { return shaderUsed_; }
  void SetShaderUsed(bool used) { Change(shaderUsed_, used); }

  // The `haze` that shaders of the ground and of things on it are given.
  float GetHaze(const KyView& view) const;

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  bool shaderUsed_ = false;
};

}  // namespace KyC
