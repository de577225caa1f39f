#pragma once

#include "engine/feature/geometry/geometry.h"
#include "engine/feature/itinerary.h"

namespace KyC {

// Moves the middle of the geometry's base to the place, keeping its shape in metres. A body also turns its
// front, which is its south side, to the heading.
void CarryTo(KyGeometry& geometry, const KyTravelPose& pose, AltitudeMode mode);

inline bool IsDynamic(const KyGeometry& geometry) {
  using enum KyGeometry::Type;
  const KyGeometry::Type type = geometry.GetType();
  return type == kDynamicPoint || type == kDynamicMarker || type == kDynamicRoute;
}

// A copy that does not travel, standing where the geometry has got to: a plain point or marker for a dynamic
// one, and the actor for a dynamic route. Null for a route without an actor.
KyRef<KyGeometry> MakeStandIn(const KyGeometry& geometry);

}  // namespace KyC
