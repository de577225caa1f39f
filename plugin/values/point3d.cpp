#include "plugin/values/point3d.h"

void KyAPoint3dAPI::Declare(Names& names) {
  using Point = KyC::KyPoint3d;
  names.Method("SetValue",
               [](Point& point, double x, double y, double z) {
                 point = {x, y, z};
               })
      .Field("X", &Point::x)
      .Field("Y", &Point::y)
      .Field("Z", &Point::z);
}
