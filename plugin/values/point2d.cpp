#include "plugin/values/point2d.h"

void KyAPoint2dAPI::Declare(Names& names) {
  using Point = KyC::KyPoint2d;
  names.Method("SetValue",
               [](Point& point, double x, double y) {
                 point = {x, y};
               })
      .Field("X", &Point::x)
      .Field("Y", &Point::y);
}
