#pragma once

#include "engine/common/raw_data.h"
#include "engine/device/texture.h"
#include "engine/render/renderer.h"
#include "engine/render/surface/globe_surface.h"

namespace KyC {

// What lies below the ground, for when the ground can be seen through: a floor of soil that follows the
// ground's tiles some way down, so that a look through the ground ends in earth rather than in space.
class KyUnderGroundFloor : public KyRenderer {
 public:
  void SetFloorImage(const KyRawDataPtr& image) {
    Change(image_, image);
    Change(imageFile_, {});
    texture_ = {};
  }
  // The file need not exist. It takes the place of the image above when it does.
  void SetFloorImage(const KyString& path) {
    Change(imageFile_, path);
    texture_ = {};
  }

  // The next frame lays it under the tiles of that ground, so many metres down.
  void SetGround(KyGlobeSurface& ground, double depth) {
    ground_ = &ground;
    depth_ = depth;
  }

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  KyTexture& Texture();

  KyRawDataPtr image_;
  KyString imageFile_;
  KyTexture texture_;
  KyGlobeSurface* ground_ = nullptr;  // its scene's, which outlives it
  double depth_ = 0;
};

}  // namespace KyC
