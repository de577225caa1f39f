#include "plugin/features/composite_geometries.h"

#include "plugin/animation/route.h"
#include "plugin/features/parted_geometries.h"

void KyAGeoPitAPI::Declare(Names& names) {
  using Pit = KyC::KyGeoPit;
  names.Property("PitDepth", &Pit::GetPitDepth, &Pit::SetPitDepth)
      .Property("PitBottomAlt", &Pit::GetPitBottomAlt, &Pit::SetPitBottomAlt)
      .Property("PitDepthUsing", &Pit::IsPitDepthUsing, &Pit::SetPitDepthUsing)
      .Property("PitPolygon", &Pit::GetPitPolygon, &Pit::SetPitPolygonCopy);
}

void KyAGeoDynamicRouteAPI::Declare(Names& names) {
  using Dynamic = KyC::KyGeoDynamicRoute;
  names.Property("ActorGeometry", &Dynamic::GetActorGeometry, &Dynamic::SetActorGeometry)
      .Property("Route", &Dynamic::GetRoute, &Dynamic::SetRoute);
}
