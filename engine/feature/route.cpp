/*
 * Edits, saves and loads the points of a route, and keeps the itinerary worked out from them. An
 * accepted edit ends in PointsChanged, which drops the itinerary before it reports the change, so
 * that the next GetItinerary builds a new one.
 */
#include "engine/feature/route.h"

#include "engine/common/sphere_math.h"

namespace KyC {

void KyRoute::InsertAt(int index, const KyRoutePoint& point) {
  const bool finite = KyMath::IsFinite(point.GetPlace()) &&
                      KyMath::IsFinite({point.speed, point.speedAcceleration, point.rotateSpeed});
  if (!finite || index < 0 || index > GetCount()) return;
  points_.insert(points_.begin() + index, point);
  PointsChanged();
}

void KyRoute::RemoveAt(int index) {
  if (index < 0 || index >= GetCount()) return;
  points_.erase(points_.begin() + index);
  PointsChanged();
}

void KyRoute::RemoveAll() {
  points_.clear();
  PointsChanged();
}

void KyRoute::MapPlaces(const std::function<KyPoint3d(const KyPoint3d&)>& map) {
  for (KyRoutePoint& point : points_) {
    const KyPoint3d place = map(point.GetPlace());
    point = {place.x, place.y, place.z, point.speed, point.speedAcceleration, point.rotateSpeed};
  }
  PointsChanged();
}

void KyRoute::PointsChanged() {
  itinerary_.reset();
  Changed();
}

// Don't hold the reference past an edit, which resets the pointer that owns the itinerary.
const KyItinerary& KyRoute::GetItinerary() const {
  if (!itinerary_) itinerary_ = std::make_shared<KyItinerary>(*this);
  return *itinerary_;
}

// The points are one row of numbers, six for each.
void KyRoute::Save(KyStream& stream) const {
  SaveFields(*this, stream);
  std::vector<double> numbers;
  for (const auto& [x, y, z, speed, acceleration, rotateSpeed] : points_) {
    numbers.insert(numbers.end(), {x, y, z, speed, acceleration, rotateSpeed});
  }
  stream.Write("points", numbers);
}

void KyRoute::Load(const KyStream& stream) {
  // Needed here because a row without points never reaches Add, which would otherwise drop it.
  itinerary_.reset();
  LoadFields(*this, stream);
  std::vector<double> numbers;
  stream.Read("points", numbers);
  // An incomplete group at the end is left out: 14 numbers make two points.
  for (size_t i = 0; i + 6 <= numbers.size(); i += 6) {
    Add({numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3], numbers[i + 4], numbers[i + 5]});
  }
}

}  // namespace KyC
