#include "plugin/features/point_geometries.h"

#include "plugin/binding/text.h"
#include "plugin/values/point3d.h"

void KyAGeoPoint3DAPI::Declare(Names& names) {
  using Point = KyC::KyGeoPoint3D;
  names.Method("SetPos",
               [](Point& point, double x, double y, double z) {
                 point.SetPosition({x, y, z});
               })
      .Property("X", &Point::GetX, &Point::SetX)
      .Property("Y", &Point::GetY, &Point::SetY)
      .Property("Z", &Point::GetZ, &Point::SetZ)
      .Property("Position", &Point::GetPosition, &Point::SetPosition);
}

void KyAGeoMarkerAPI::Declare(Names& names) {
  using Marker = KyC::KyGeoMarker;
  names.Property("Text", &Marker::GetText, &Marker::SetText, kConvertText);
}
