#pragma once

#include "engine/render/analysis/visibility_analysis.h"

namespace KyC {

// For each observer, which ground within its radius it sees. It is laid over the terrain: seen ground
// green, hidden ground red.
class KyViewshedAnalysis : public KyVisibilityAnalysis {
 public:
  using KyVisibilityAnalysis::KyVisibilityAnalysis;

  // Whether the place is seen by any observer whose radius reaches it; nothing when none reaches it.
  std::optional<bool> IsSeen(const KyPoint3d& place);

 private:
  void Paint(const KySightRays& rays, KyAnalysisShape& shape) const override;
};

}  // namespace KyC
