/*
 * Rounds the eye's longitude and latitude to whole cells and takes the axes there, so small moves
 * leave them unchanged.
 */
#include "engine/render/weather/steady_frame.h"

namespace KyC {

KyLocalFrame SteadyFrameNear(const KyVec3d& eye, double cellDegrees) {
  const KyPoint3d place = KyMath::ToPlace(eye);
  // With cells of 5 degrees, 12.4 becomes 10 and 12.6 becomes 15.
  const KyVec2d middle = glm::round(KyVec2d(place.x, place.y) / cellDegrees) * cellDegrees;
  return KyMath::FrameAt(middle.x, middle.y);
}

KyVec2d AlongFrame(const KyLocalFrame& frame, const KyVec3d& world) {
  return {glm::dot(world, frame.east), glm::dot(world, frame.north)};
}

}  // namespace KyC
