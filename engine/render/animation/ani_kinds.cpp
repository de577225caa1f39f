#include "engine/render/animation/ani_effect.h"

// Stand-ins until the kinds exist.
namespace KyC {

std::unique_ptr<KyAniObject> KyAniObject::Create(Type) { return nullptr; }
std::unique_ptr<KyAniObject> KyAniObject::CloneAniObject(const KyAniObject* object) {
  return object ? object->Clone() : nullptr;
}
std::unique_ptr<KyAniEffect> KyAniEffect::Create(Type) { return nullptr; }
std::unique_ptr<KyAniEffect> KyAniEffect::CloneAniEffect(const KyAniEffect* effect) {
  return effect ? effect->Clone() : nullptr;
}

}  // namespace KyC
