/*
 * Makes still copies of geometries that travel, and carries a geometry to a pose. MakeStandIn
 * picks the kind of copy, SendAlong asks the route's itinerary for the pose at the current play
 * time, and CarryTo moves the copy there. MakeActor and MakeStandIn call each other, so an actor
 * that itself travels is first resolved along its own route.
 */
#include "engine/feature/geometry/stand_in.h"

#include <glm/matrix.hpp>

#include "engine/common/local_axes.h"
#include "engine/feature/geometry/dynamic.h"
#include "engine/feature/geometry/entity.h"
#include "engine/feature/geometry/multi_geometry.h"

namespace KyC {
namespace {

constexpr double kHeadingOfFront = 180;

// Found from directions, which know no date line.
KyPoint3d MiddleOfBase(const KyGeometry& geometry) {
  KyVec3d least(INFINITY);
  KyVec3d greatest(-INFINITY);
  double lowest = INFINITY;
  geometry.VisitPlaces([&](const KyPoint3d& place) {
    const KyVec3d up = KyMath::UpAt(place);
    least = glm::min(least, up);
    greatest = glm::max(greatest, up);
    lowest = std::min(lowest, place.z);
  });
  // The sum needs no halving, since just its direction counts. Longitudes 179 and -179 give 180
  // here, where their average would give 0.
  const KyPoint3d middle = KyMath::ToPlace(least + greatest);
  return {middle.x, middle.y, lowest};
}

void SetAltitudeModeThroughout(KyGeometry& geometry, AltitudeMode mode) {
  geometry.SetAltitudeMode(mode);
  // Members hold a mode of their own, so nested collections are walked to the bottom.
  if (const auto* multi = dynamic_cast<KyGeoMultiGeometry*>(&geometry)) {
    for (const KyPart<KyGeometry>& member : multi->GetMembers())
      SetAltitudeModeThroughout(*member.get(), mode);
  }
}

// What the actor lacks, it has from the route's geometry.
KyRef<KyGeometry> MakeActor(const KyGeoDynamicRoute& dynamic) {
  const KyGeometry* original = dynamic.GetActorGeometry();
  if (!original) return nullptr;
  KyRef<KyGeometry> actor = MakeStandIn(*original);
  if (!actor->GetLabel()) actor->SetLabelCopy(dynamic.GetLabel());
  if (!actor->GetExtrudeStyle()) actor->SetExtrudeStyleCopy(dynamic.GetExtrudeStyle());
  if (!actor->GetHighlightStyle()) actor->SetHighlightStyleCopy(dynamic.GetHighlightStyle());
  return actor;
}

template <class Dynamic>
KyRef<KyGeometry> SendAlong(const Dynamic& dynamic, KyRef<KyGeometry> standIn) {
  const KyRoute* route = dynamic.GetRoute();
  // Without a route or points the copy stays where it is.
  if (standIn && route && route->GetCount() > 0) {
    const KyTravelPose pose =
        route->GetItinerary().PoseAfter(dynamic.GetPlayTime(), dynamic.GetRepeatCount());
    CarryTo(*standIn, pose, route->GetAltitudeMode());
  }
  return standIn;
}

}  // namespace

void CarryTo(KyGeometry& geometry, const KyTravelPose& pose, AltitudeMode mode) {
  // Taken before the places move, as the shift and the heights below are relative to it.
  const KyPoint3d base = MiddleOfBase(geometry);
  // The transpose undoes the axes at the base, which needs them to be perpendicular and of unit
  // length.
  const glm::dmat3 shift = KyMath::AxesAt(pose.place) * glm::transpose(KyMath::AxesAt(base));
  geometry.MapPlaces([&](const KyPoint3d& place) {
    const KyPoint3d moved = KyMath::ToPlace(shift * KyMath::UpAt(place));
    // Keeps the height above the base: 12 over a base of 10, carried to 100, gives 102.
    return KyPoint3d{moved.x, moved.y, place.z - base.z + pose.place.z};
  });
  SetAltitudeModeThroughout(geometry, mode);
  if (auto* body = dynamic_cast<KyGeoEntity*>(&geometry)) body->Rotate(0, 0, kHeadingOfFront - pose.heading);
}

KyRef<KyGeometry> MakeStandIn(const KyGeometry& geometry) {
  if (const auto* point = dynamic_cast<const KyGeoDynamicPoint3D*>(&geometry)) {
    // The cast picks the plain point's copy constructor, which leaves the travelling part behind.
    return SendAlong(*point, new KyGeoPoint3D(static_cast<const KyGeoPoint3D&>(*point)));
  }
  if (const auto* marker = dynamic_cast<const KyGeoDynamicMarker*>(&geometry)) {
    return SendAlong(*marker, new KyGeoMarker(static_cast<const KyGeoMarker&>(*marker)));
  }
  if (const auto* dynamic = dynamic_cast<const KyGeoDynamicRoute*>(&geometry)) {
    return SendAlong(*dynamic, MakeActor(*dynamic));
  }
  return geometry.Clone();
}

}  // namespace KyC
