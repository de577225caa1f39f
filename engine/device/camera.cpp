/*
 * Projects places to pixels and casts pixels onto the ground through a view built afresh on each
 * call, and turns changes of the moving flag into callbacks.
 */
#include "engine/device/camera.h"

#include <cmath>

#include "platform/saturate.h"

namespace KyC {

KyPoint2i KyCamera::WorldToScreen(const KyPoint3d& place) const {
  const std::optional<KyVec2d> pixel = GetView().Project(KyMath::ToWorld(place));
  if (!pixel) return {-1, -1};
  return {Platform::Saturate<int>(std::round(pixel->x)), Platform::Saturate<int>(std::round(pixel->y))};
}

KyPoint3d KyCamera::ScreenToWorld(const KyPoint2i& pixel) const {
  const std::optional<KyVec3d> ground = GroundAt({pixel.x, pixel.y});
  if (!ground) return {NAN, NAN, NAN};
  const KyPoint3d place = KyMath::ToPlace(*ground);
  return {place.x, place.y, GetGround().HeightAt(place)};
}

void KyCamera::SetMoving(bool moving) {
  // The flag is stored before the callback runs, so IsCameraChanged already gives the new state
  // there.
  if (std::exchange(moving_, moving) == moving) return;
  moving ? beginMove_() : beginStop_();
}

}  // namespace KyC
