#include "engine/render/animation/ani_effect.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace KyC {

std::optional<KyAniMoment> KyAniEffect::MomentAt(int frame, int start, double framesPerSecond) const {
  if (frame < start) return std::nullopt;
  // In doubles, as frames far apart overflow an int.
  const double frames = static_cast<double>(frame) - start;
  const double duration = framesPerSecond > 0 ? std::max(0, frameCount_) / framesPerSecond : 0;
  const double repeats = std::isfinite(repeatCount_) ? std::max(1.0, double{repeatCount_}) : 1.0;
  // What goes by the clock stops where the last repeat ends, as the rest does.
  const double seconds = std::min(framesPerSecond > 0 ? frames / framesPerSecond : 0, duration * repeats);
  if (frameCount_ <= 0) return KyAniMoment{1, seconds, duration};
  const double done = frames / frameCount_;
  // The last frame of a repeat shows its end; past the last repeat, the effect stays where it ended.
  double share = done >= repeats ? repeats - std::floor(repeats) : done - std::floor(done);
  if (done >= repeats && share == 0) share = 1;
  if (done < repeats && share == 0 && done > 0) share = 1;
  if (smooth_) share = glm::smoothstep(0.0, 1.0, share);
  return KyAniMoment{share, seconds, duration};
}

void KyAniEffect::Apply(KyAniObject& object, const KyAniMoment& moment, KyAniStage& stage) const {
  object.ForEachTarget([&](KyAniObject& target) { ApplyTo(target, moment, stage); });
}

}  // namespace KyC
