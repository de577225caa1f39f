/*
 * Keeps the rows of places that lines and areas are made of. Each edit ends in Changed, and a
 * refused one returns before touching anything.
 */
#include "engine/feature/geometry/parted_geometry.h"

#include <algorithm>

#include "engine/common/sphere_math.h"

namespace KyC {

void KyPartedGeometry::VisitPlaces(const PlaceVisitor& visit) const {
  // The visitor is passed by reference, since for_each would otherwise copy the std::function for
  // each part.
  for (const KyPath& part : parts_) std::for_each(part.begin(), part.end(), std::cref(visit));
}

void KyPartedGeometry::MapPlaces(const PlaceMapping& map) {
  for (KyPath& part : parts_) std::transform(part.begin(), part.end(), part.begin(), std::cref(map));
  Changed();
}

void KyPartedGeometry::SetParts(std::vector<KyPath> parts) {
  parts_ = std::move(parts);
  Changed();
}

bool KyPartedGeometry::InsertSub(int index, KyPath part) {
  const bool usable = !part.empty() && std::all_of(part.begin(), part.end(), &KyMath::IsFinite);
  // An index equal to the count is allowed and appends, which AddSub relies on.
  if (!usable || index < 0 || index > GetSubCount()) return false;
  parts_.insert(parts_.begin() + index, std::move(part));
  Changed();
  return true;
}

bool KyPartedGeometry::DelSub(int index) {
  if (index < 0 || index >= GetSubCount()) return false;
  parts_.erase(parts_.begin() + index);
  Changed();
  return true;
}

void KyPartedGeometry::SetAltitude(double altitude) {
  MapPlaces([&](const KyPoint3d& place) { return KyPoint3d{place.x, place.y, altitude}; });
}

// Replaces all the target's parts, but leaves its styles as they are.
void KyPartedGeometry::ConvertTo(KyPartedGeometry& target, std::vector<KyPath> parts) const {
  target.SetParts(std::move(parts));
  target.SetAltitudeMode(GetAltitudeMode());
  target.SetLabelCopy(GetLabel());
  target.SetCameraStateCopy(GetCameraState());
}

}  // namespace KyC
