#pragma once

#include "engine/render/renderer.h"

namespace KyC {

class KySunRenderer : public KyRenderer {
 public:
  // Whether the sun stands where the clock says.
  void SetRealTimeSunDir(bool realTime) { Change(realTime_, realTime); }

 private:
  bool realTime_ = false;
};

}  // namespace KyC
