#pragma once

#include "engine/device/mesh.h"
#include "engine/render/weather/moving_renderer.h"

namespace KyC {

// Rain or snow falling round the eye. It thins out as the eye rises, and none is seen from high above.
// Hidden at first.
class KyPrecipitation : public KyMovingRenderer {
 public:
  enum class Kind { kRain, kSnow };

  explicit KyPrecipitation(Kind kind) : kind_(kind) { SetVisible(false); }

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  Kind kind_;
  KyMesh drops_;
};

}  // namespace KyC
