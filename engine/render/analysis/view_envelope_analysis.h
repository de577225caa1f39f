#pragma once

#include "engine/render/analysis/visibility_analysis.h"

namespace KyC {

// For each observer, how far it sees in each direction: a translucent green fan from its eye out to the
// farthest ground it sees on each ray within its radius, edged by that horizon.
class KyViewEnvelopeAnalysis : public KyVisibilityAnalysis {
 public:
  using KyVisibilityAnalysis::KyVisibilityAnalysis;

  // The farthest ground that the entry's observer sees on each ray, from north clockwise; none out of range.
  std::vector<KyPoint3d> GetHorizon(int index);

 private:
  void Paint(const KySightRays& rays, KyAnalysisShape& shape) const override;
};

}  // namespace KyC
