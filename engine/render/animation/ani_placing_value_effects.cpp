/*
 * Joins effects to the operation of the object that each one drives. At or ValueAt first turns the
 * moment into a value, and an object whose kind has no use for the operation ignores the call.
 */
#include "engine/render/animation/ani_placing_effects.h"
#include "engine/render/animation/ani_value_effects.h"

namespace KyC {

void KyAniEffectVisibility::ApplyTo(KyAniObject& target, const KyAniMoment&, KyAniStage& stage) const {
  // The moment is not needed, as there is nothing between shown and hidden: the same value is set
  // from the first frame on, even after the effect has ended.
  target.AnimateVisible(visible_, stage);
}

void KyAniEffectMove::ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const {
  target.AnimatePosition(At(moment), stage);
}

void KyAniEffectRot::ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const {
  target.AnimateRotation(At(moment), stage);
}

void KyAniEffectScale::ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const {
  target.AnimateScale(At(moment), stage);
}

void KyAniEffectOpaqueChange::ApplyTo(KyAniObject& target, const KyAniMoment& moment,
                                      KyAniStage& stage) const {
  target.AnimateOpacity(ValueAt(moment), stage);
}

void KyAniEffectTerrainExtrude::ApplyTo(KyAniObject& target, const KyAniMoment& moment,
                                        KyAniStage& stage) const {
  target.AnimateTerrainExtrusion(ValueAt(moment), stage);
}

void KyAniEffectLineGrow::ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const {
  target.AnimateLineGrowth(ValueAt(moment), stage);
}

void KyAniEffectClipGrow::ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const {
  // Only the share follows the moment; the angle stays the same throughout.
  target.AnimateClipGrowth(ValueAt(moment), clipAngle_, stage);
}

void KyAniEffectPlay::ApplyTo(KyAniObject& target, const KyAniMoment& moment, KyAniStage& stage) const {
  // AnimatePlay takes seconds, not a share as the two growth operations do.
  target.AnimatePlay(ValueAt(moment), stage);
}

}  // namespace KyC
