#pragma once

#include "engine/device/texture.h"
#include "engine/render/weather/moving_renderer.h"

namespace KyC {

// A layer of cloud a few kilometres over the ground, drifting slowly east. Hidden at first.
class KyCloudRenderer : public KyMovingRenderer {
 public:
  static constexpr double kHeight = 6000;  // metres

  KyCloudRenderer() { SetVisible(false); }

  // Where the sky is overcast, over the whole earth: its brightness is the cloud's thickness.
  void SetCloudImage(KyRawDataPtr image);

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  KyTexture image_;
};

}  // namespace KyC
