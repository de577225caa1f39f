#pragma once

#include "engine/device/mesh.h"
#include "engine/device/texture.h"
#include "engine/render/renderer.h"

namespace KyC {

// An invented night sky, the same on every run. Hidden until it is given an image and shown.
class KyStarsRenderer : public KyRenderer {
 public:
  KyStarsRenderer() { SetVisible(false); }

  // The picture of one star.
  void SetStarImage(KyRawDataPtr image);

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  KyTexture image_;
  KyMesh stars_;
};

}  // namespace KyC
