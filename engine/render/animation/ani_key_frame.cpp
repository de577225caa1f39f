/*
 * Runs a key frame's effects in list order, so of two that set the same property the later one
 * wins.
 */
#include "engine/render/animation/ani_key_frame.h"

namespace KyC {

void KyAniKeyFrame::ApplyAt(int frame, int start, double framesPerSecond, KyAniObject& object,
                            KyAniStage& stage) const {
  for (const auto& effect : GetEffects()) {
    if (const std::optional<KyAniMoment> moment = effect->MomentAt(frame, start, framesPerSecond))
      effect->Apply(object, *moment, stage);
  }
}

}  // namespace KyC
