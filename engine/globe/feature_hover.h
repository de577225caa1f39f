#pragma once

#include "engine/globe/window.h"

namespace KyC {

// Follows the feature under the pointer, tells of the pointer coming into it, moving over it, resting on it
// and leaving it, and lights it if the window says so.
class KyFeatureHover {
 public:
  explicit KyFeatureHover(Ky3DWindow& window) : window_(window) {}

  void OnMove(Ky3DScene& scene, const KyPoint2i& pixel, double now);
  void OnLeave();
  // Tells of a rest once the pointer has kept still for long enough.
  void OnTick(double now);

 private:
  void Leave(const KyPoint2i& pixel);

  Ky3DWindow& window_;
  KyRef<KyFeature> feature_;
  KyPoint2i pixel_;
  KyVec3d world_{0};
  double movedAt_ = 0;
  bool rested_ = false;
};

}  // namespace KyC
