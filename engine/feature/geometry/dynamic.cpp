/*
 * Lets a dynamic route show and move its places through its route, so without one it has none.
 */
#include "engine/feature/geometry/dynamic.h"

#include "platform/system.h"

namespace KyC {

bool IsTravelling(const KyGeometry& geometry, const KyRoute* route) {
  // The comparison is strict: at exactly the full duration, repeats included, the journey is over.
  return route && geometry.IsPlaying() &&
         geometry.GetPlayTime() < route->GetItinerary().GetDuration(geometry.GetRepeatCount());
}

void KyGeoDynamicRoute::VisitPlaces(const PlaceVisitor& visit) const {
  if (!route_) return;
  for (const KyRoutePoint& point : route_->GetPoints()) visit(point.GetPlace());
}

void KyGeoDynamicRoute::MapPlaces(const PlaceMapping& map) {
  if (route_) GetRoute()->MapPlaces(map);
}

void KyGeoDynamicRoute::SetActorGeometry(const KyGeometry* actor) {
  // Leaves the present actor in place.
  if (actor && actor->GetType() == kType) return Platform::Report("a dynamic route cannot be an actor");
  ReplaceByCopy(actor_, actor);
}

}  // namespace KyC
