#pragma once

#include "engine/feature/feature.h"
#include "engine/render/render_args.h"

namespace KyC {

// Whatever draws features, told of each one that arrives or changes.
class KyFeaturePrimer {
 public:
  virtual void Prime(KyFeature& feature) = 0;

 protected:
  ~KyFeaturePrimer() = default;
};

// Draws the feature where nothing shows if it is the first of its kind, so that the GPU is ready for the kind
// before the frame that shows it (KyRenderDevice::DrawAside). Needs a frame drawn before.
void PrimeDrawingOf(KyFeature& feature, KyRenderArgs& args);

}  // namespace KyC
