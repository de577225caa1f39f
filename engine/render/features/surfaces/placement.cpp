#include "engine/render/features/surfaces/placement.h"

namespace KyC {

KyPlacement::KyPlacement(const KyPaint& paint, bool opaque, bool draped)
    : onGround_(paint.IsOnGround()),
      draped_(draped),
      depthTest_(!paint.StyleAs<KyStyle3D>() || paint.StyleAs<KyStyle3D>()->IsUsingDepthTest()),
      hidesOthers_(opaque && depthTest_ && !onGround_) {}

std::optional<KyDrawState> KyPlacement::StateIn(KyPass pass, float opacity) const {
  const bool solid = hidesOthers_ && opacity >= 1;
  const KyPass own = solid                     ? KyPass::kOpaque
                     : onGround_ && depthTest_ ? KyPass::kGroundFills
                                               : KyPass::kTranslucent;
  if (pass != own) return std::nullopt;
  // Ground beyond the horizon faces away from the eye, so culling hides what lies on it. Terrain in front of
  // a draped sheet hides it by depth.
  return KyDrawState{.depthTest = depthTest_ && (!onGround_ || draped_),
                     .depthWrite = solid,
                     .blend = !solid,
                     .cullBackFaces = onGround_};
}

}  // namespace KyC
