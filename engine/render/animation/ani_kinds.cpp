/*
 * Makes a new object or effect from its kind number, and copies either one through its base class.
 */
#include "engine/render/animation/ani_change_effects.h"
#include "engine/render/animation/ani_objects.h"
#include "engine/render/animation/ani_placing_effects.h"
#include "engine/render/animation/ani_value_effects.h"

namespace KyC {

std::unique_ptr<KyAniObject> KyAniObject::Create(Type type) {
  // Only the classes listed can be made, so a new kind has to join this list as well as the enum.
  return CreateKind<KyAniLayer, KyAniTerrain, KyAniScene, KyAniFeature, KyAniCamera, KyAniSun, KyAniAudio,
                    KyAniObjGroup>(type);
}

std::unique_ptr<KyAniObject> KyAniObject::CloneAniObject(const KyAniObject* object) {
  // Clone is virtual, so the copy has the object's own kind; the test keeps it from being called
  // through null.
  return object ? object->Clone() : nullptr;
}

std::unique_ptr<KyAniEffect> KyAniEffect::Create(Type type) {
  return CreateKind<KyAniEffectVisibility, KyAniEffectMove, KyAniEffectRot, KyAniEffectScale,
                    KyAniEffectValueChange, KyAniEffectOpaqueChange, KyAniEffectTimeChange,
                    KyAniEffectStyleChange, KyAniEffectExtrudeStyleChange, KyAniEffectTerrainExtrude,
                    KyAniEffectRoute, KyAniEffectLineGrow, KyAniEffectClipGrow, KyAniEffectLabelChange,
                    KyAniEffectCameraStateChange, KyAniEffectPlay, KyAniEffectAudioVolumeChange>(type);
}

std::unique_ptr<KyAniEffect> KyAniEffect::CloneAniEffect(const KyAniEffect* effect) {
  return effect ? effect->Clone() : nullptr;
}

}  // namespace KyC
