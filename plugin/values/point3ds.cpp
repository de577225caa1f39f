#include "plugin/values/point3ds.h"

namespace {

using Point = KyC::KyPoint3d;
using Points = KyC::KyArray<Point>;

bool Has(const Points& points, int index) { return index >= 0 && index < points.GetSize(); }

bool InsertAt(Points& points, int index, const Point& point) {
  points.InsertAt(index, &point, 1);
  return true;
}

bool Exchange(Points& points, int first, int second) {
  if (!Has(points, first) || !Has(points, second)) return false;
  std::swap(points[first], points[second]);
  return true;
}

std::optional<Point> Item(Points& points, int index) {
  return Has(points, index) ? std::optional(points[index]) : std::nullopt;
}

}  // namespace

void KyAPoint3dsAPI::Declare(Names& names) {
  names.Method("RemoveAll", &Points::RemoveAll)
      .Method("Remove", [](Points& points, int index) { return points.RemoveAt(index, 1) > 0; })
      .Method("RemoveRange", &Points::RemoveAt)
      .Method("Add",
              [](Points& points, double x, double y, double z) {
                return points.Add({x, y, z});
              })
      .Method("Add2", &Points::Add, FB::WhenAbsent(-1))
      .Method("InsertAt", &InsertAt)
      .Method("Exchange", &Exchange)
      .Method("Item", &Item)
      .WriteIgnored("Count", &Points::GetSize);
}

int KyAPoint3dsAPI::CopyPointsTo(Engine& destination) {
  const Points& points = *Get();
  destination.SetSize(points.GetSize());
  for (int i = 0; i < points.GetSize(); ++i) destination[i] = points[i];
  return points.GetSize();
}
