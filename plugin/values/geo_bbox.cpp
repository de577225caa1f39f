#include "plugin/values/geo_bbox.h"

#include "plugin/values/point3d.h"
#include "plugin/values/rect2d.h"

void KyAGeoBBoxAPI::Declare(Names& names) {
  using Box = KyC::KyGeoBBox;
  using Point = KyC::KyPoint3d;
  names.Method("Contains1", [](Box& box, const Point& p) { return box.Contains(p.x, p.y, p.z); })
      .Method("Contains2", FB::Overload<const Box&>(&Box::Contains))
      .Method("Contains3", FB::Overload<double, double, double>(&Box::Contains))
      .Method("Equals", [](Box& box, const Box& other) { return box == other; })
      .Method("Union", &Box::Merge)
      .Method("SetValue1", FB::Overload<const Point&, const Point&>(&Box::SetValue))
      .Method("SetValue2", FB::Overload<double, double, double, double, double, double>(&Box::SetValue))
      .Property("MinX", &Box::GetMinX, &Box::SetMinX)
      .Property("MaxX", &Box::GetMaxX, &Box::SetMaxX)
      .Property("MinY", &Box::GetMinY, &Box::SetMinY)
      .Property("MaxY", &Box::GetMaxY, &Box::SetMaxY)
      .Property("MinZ", &Box::GetMinZ, &Box::SetMinZ)
      .Property("MaxZ", &Box::GetMaxZ, &Box::SetMaxZ)
      .WriteIgnored("Bounds", &Box::GetGeoBounds)
      .WriteIgnored("Center", &Box::GetCenterPoint)
      .WriteIgnored("TopCenter", &Box::GetTopCenterPoint)
      .WriteIgnored("BottomCenter", &Box::GetBottomCenterPoint);
}
