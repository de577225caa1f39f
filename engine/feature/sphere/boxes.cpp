#include "engine/feature/sphere/boxes.h"

#include <algorithm>
#include <vector>

#include "engine/common/sphere_math.h"

namespace KyC {
namespace {

double WidthOf(const KyGeoBBox& box) { return box.GetMaxX() - box.GetMinX(); }

KyGeoBBox WithLongitudes(KyGeoBBox box, double west, double east) {
  box.SetMinX(west);
  box.SetMaxX(east);
  return box;
}

KyGeoBBox AllRound(const KyGeoBBox& box) { return WithLongitudes(box, -180, 180); }

// Moved by whole turns, so that it starts within one turn east of `start`.
KyGeoBBox StartingFrom(double start, const KyGeoBBox& box) {
  const double shift = 360 * std::floor((box.GetMinX() - start) / 360);
  return WithLongitudes(box, box.GetMinX() - shift, box.GetMaxX() - shift);
}

void Include(KyGeoBBox& box, const KyPoint3d& place) {
  KyGeoBBox one;
  one.SetValue(place, place);
  box.Merge(one);
}

bool IsPole(const KyPoint3d& place) { return std::abs(place.y) == 90; }

// The great circle from one place to the next may reach further north or south than either end: two places on
// one parallel are joined by an arc that bows toward the pole. `start` and `end` point up at the two places.
// Only signs are compared, so no vector needs its unit length.
void IncludeBulge(KyGeoBBox& box, const KyPoint3d& from, const KyVec3d& start, const KyVec3d& end) {
  const KyVec3d normal = glm::cross(start, end);
  // The arc's northward heading at each end, in the plane of the equator: (normal x point).z. The arc turns
  // back where that changes sign, and so only there does it reach beyond its ends.
  const double atStart = normal.x * start.y - normal.y * start.x;
  const double atEnd = normal.x * end.y - normal.y * end.x;
  if (!(atStart > 0 && atEnd < 0) && !(atStart < 0 && atEnd > 0)) return;
  const double squared = glm::dot(normal, normal);
  if (squared < 1e-30) return;
  const KyVec3d towardNorth = KyVec3d(0, 0, squared) - normal * normal.z;
  if (glm::dot(towardNorth, towardNorth) < 1e-30 * squared * squared) return;
  const KyVec3d extreme = atStart > 0 ? towardNorth : -towardNorth;
  // Not by its sine, which loses the last digits next to a pole.
  const double latitude = std::atan2(extreme.z, std::hypot(extreme.x, extreme.y));
  Include(box, {from.x, glm::degrees(latitude), from.z});
}

std::vector<KyPoint3d> Usable(const std::vector<KyPoint3d>& places) {
  std::vector<KyPoint3d> usable;
  usable.reserve(places.size() + 1);
  for (KyPoint3d place : places) {
    if (!KyMath::IsFinite(place)) continue;
    if (std::abs(place.x) > 360) place.x = KyMath::WrapTo180(place.x);
    usable.push_back(WithLatitudeInRange(place));
  }
  return usable;
}

// Follows the places the shorter way from each to the next, along great circles. A pole's longitude says
// nothing.
KyGeoBBox Follow(const std::vector<KyPoint3d>& places) {
  KyGeoBBox given;
  KyGeoBBox followed;
  double longitude = 0;
  bool crossed = false;
  KyVec3d lastUp{};
  for (size_t i = 0; i < places.size(); ++i) {
    const KyPoint3d& place = places[i];
    Include(given, place);
    const KyVec3d up = KyMath::UpAt(place);
    if (i > 0) IncludeBulge(given, places[i - 1], lastUp, up);
    lastUp = up;
    if (IsPole(place)) continue;
    const double step = followed.IsEmpty() ? 0 : place.x - longitude;
    const double shift = step - KyMath::WrapTo180(step);
    crossed = crossed || shift != 0;
    longitude = place.x - shift;
    Include(followed, {longitude});
  }
  // A band from the date line all round to itself would have no width.
  if (followed.IsEmpty() || (crossed && WidthOf(followed) == 0)) return given;
  if (WidthOf(followed) >= 360) return AllRound(given);
  if (crossed) followed = StartingFrom(-180, followed);
  return WithLongitudes(given, followed.GetMinX(), followed.GetMaxX());
}

// The latitude of the pole that a closed ring goes round, if it does.
std::optional<double> FindPoleInside(const std::vector<KyPoint3d>& ring) {
  double sweep = 0;
  double northOfEquator = 0;
  for (size_t i = 1; i < ring.size(); ++i) {
    const double step = KyMath::WrapTo180(ring[i].x - ring[i - 1].x);
    sweep += step;
    northOfEquator += step * std::sin(glm::radians(ring[i].y + ring[i - 1].y) / 2);
  }
  if (std::abs(sweep) < 180) return std::nullopt;
  return std::copysign(90, northOfEquator * sweep);
}

}  // namespace

KyPoint3d WithLatitudeInRange(const KyPoint3d& place) {
  const double latitude = KyMath::WrapTo180(place.y);
  if (!(std::abs(latitude) > 90)) return {place.x, latitude, place.z};
  return {KyMath::WrapTo180(place.x + 180), std::copysign(180, latitude) - latitude, place.z};
}

KyGeoBBox BoxOfLine(const std::vector<KyPoint3d>& places) {
  // Most lines need nothing mended, and so no copy.
  const bool usable = std::all_of(places.begin(), places.end(), [](const KyPoint3d& place) {
    return KyMath::IsFinite(place) && std::abs(place.x) <= 360 && std::abs(place.y) <= 90;
  });
  return usable ? Follow(places) : Follow(Usable(places));
}

KyGeoBBox BoxOfRing(const std::vector<KyPoint3d>& places) {
  std::vector<KyPoint3d> ring = Usable(places);
  if (ring.empty()) return {};
  if (const auto pole = std::find_if(ring.begin(), ring.end(), IsPole); pole != ring.end()) {
    std::rotate(ring.begin(), pole, ring.end());
    return Follow(ring);
  }
  ring.push_back(ring.front());
  KyGeoBBox box = Follow(ring);
  if (const std::optional<double> pole = FindPoleInside(ring)) Include(box, {0, *pole, box.GetMinZ()});
  return box;
}

void KyBoxUnion::Add(const KyGeoBBox& box) {
  if (box.IsEmpty()) return;
  ways_[0].Merge(box);
  ways_[1].Merge(StartingFrom(-180, box));
  ways_[2].Merge(StartingFrom(0, box));
}

KyGeoBBox KyBoxUnion::Get() const {
  constexpr double kMuchNarrower = 90;
  KyGeoBBox best = ways_[0];
  for (const KyGeoBBox& way : ways_) {
    if (WidthOf(way) < WidthOf(best) - kMuchNarrower) best = way;
  }
  return WidthOf(best) >= 360 ? AllRound(best) : best;
}

}  // namespace KyC
