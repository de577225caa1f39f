/*
 * Lets scripts build a route from points and set its speeds and altitude mode. Add1 to Add4 differ
 * in how the point is given: as a place, as three coordinates, as a whole route point or as six
 * numbers. A route point can be edited field by field or replaced at once with SetValue.
 */
#include "plugin/animation/route.h"

#include "plugin/values/point3d.h"

namespace {

using Point = KyC::KyRoutePoint;
using Route = KyC::KyRoute;

void SetValue(Point& point, double x, double y, double z, double speed, double acceleration,
              double rotateSpeed) {
  // Filled by position, and all six are doubles, so reordering the members of KyRoutePoint would
  // mix them up without an error.
  point = {x, y, z, speed, acceleration, rotateSpeed};
}

void Add4(Route& route, double x, double y, double z, double speed, double acceleration, double rotateSpeed) {
  route.Add({x, y, z, speed, acceleration, rotateSpeed});
}

// A route's speeds can be written but not read back, and pages may rely on that.
double Zero(Route&) { return 0; }

}  // namespace

// After a script sets Speed to 50, the engine's setter has received 50 but the script still reads
// 0; SpeedAcceleration and RotateSpeed behave alike.
void KyARouteAPI::Declare(Names& names) {
  names
      .Method("Add1",
              [](Route& route, const KyC::KyPoint3d& place) {
                // No speeds are given, so the point takes KyRoutePoint's defaults for them.
                route.Add({place.x, place.y, place.z});
              })
      .Method("Add2",
              [](Route& route, double x, double y, double z) {
                route.Add({x, y, z});
              })
      .Method("Add3", &Route::Add)
      .Method("Add4", &Add4)
      .Method("RemoveAt", &Route::RemoveAt)
      .Method("RemoveAll", &Route::RemoveAll)
      .Method("InsertAt", &Route::InsertAt)
      .Property("AltitudeMode", &Route::GetAltitudeMode, &Route::SetAltitudeMode)
      .WriteIgnored("Count", &Route::GetCount)
      .Property("CircleRoute", &Route::IsCircleRoute, &Route::SetCircleRoute)
      .Property("Speed", &Zero, &Route::SetSpeed)
      .Property("SpeedAcceleration", &Zero, &Route::SetpeedAcceleration)
      .Property("RotateSpeed", &Zero, &Route::SetRotateSpeed);
}

void KyARoutePointAPI::Declare(Names& names) {
  names.Method("SetValue", &SetValue)
      .Field("X", &Point::x)
      .Field("Y", &Point::y)
      .Field("Z", &Point::z)
      .Field("Speed", &Point::speed)
      .Field("SpeedAcceleration", &Point::speedAcceleration)
      .Field("RotateSpeed", &Point::rotateSpeed);
}
