#include "engine/render/animation/ani_effect.h"

#include <algorithm>
#include <cmath>

namespace KyC {

std::optional<KyAniMoment> KyAniEffect::MomentAt(int frame, int start, double framesPerSecond) const {
  if (frame < start) return std::nullopt;
  const double since = static_cast<double>(frame) - start;  // frames far apart do not fit an int
  const double seconds = framesPerSecond > 0 ? since / framesPerSecond : 0;
  const double duration = framesPerSecond > 0 ? std::max(0, frameCount_) / framesPerSecond : 0;
  if (frameCount_ <= 0) return KyAniMoment{1, seconds, duration};
  const double repeats = std::isfinite(repeatCount_) ? std::max(1.0, double{repeatCount_}) : 1.0;
  const double done = since / static_cast<double>(frameCount_);
  // The last frame of a repeat shows its end; past the last repeat, the effect stays where it ended.
  double share = done >= repeats ? repeats - std::floor(repeats) : done - std::floor(done);
  if (done >= repeats && share == 0) share = 1;
  if (done < repeats && share == 0 && done > 0) share = 1;
  if (smooth_) share = share * share * (3 - 2 * share);
  return KyAniMoment{share, seconds, duration};
}

void KyAniEffect::Apply(KyAniObject& object, const KyAniMoment& moment, KyAniStage& stage) const {
  object.ForEachTarget([&](KyAniObject& target) { ApplyTo(target, moment, stage); });
}

}  // namespace KyC
