/*
 * Picks the feature at a pixel, projects its places with the last frame's view and returns the one
 * that lands closest to the pixel.
 */
#include "engine/globe/snapping.h"

namespace KyC {

std::optional<KyPoint3d> SnapToCorner(Ky3DScene& scene, const KyPoint2i& pixel) {
  const KyRenderArgs& args = *scene.GetRenderArgs();
  const double tolerance = args.GetPointTolerance();
  // A corner in reach lies on a line in reach of the same pixel.
  const std::optional<KyScenePick> pick =
      scene.Pick(pixel, false, std::max<double>(tolerance, args.GetLineTolerance()));
  const KyGeometry* geometry = pick ? pick->feature->GetGeometry() : nullptr;
  if (!geometry) return {};

  const KyView& view = args.GetFrame().view;
  const KyGroundShape& ground = args.GetCamera().GetGround();
  const KyVec2d pointer(pixel.x, pixel.y);
  std::optional<KyPoint3d> nearest;
  // Starting at the tolerance makes one test serve as limit and comparison: with 8, corners at 9,
  // 5 and 6 pixels leave the one at 5.
  double nearestDistance = tolerance;
  geometry->VisitPlaces([&](const KyPoint3d& place) {
    const std::optional<KyVec2d> shown =
        view.Project(KyMath::ToWorld(ground.Resolve(place, geometry->GetAltitudeMode())));
    // A place that cannot be projected gets a distance that fails the test below.
    const double distance = shown ? glm::distance(*shown, pointer) : tolerance + 1;
    if (distance > nearestDistance) return;
    nearestDistance = distance;
    nearest = place;
  });
  return nearest;
}

}  // namespace KyC
