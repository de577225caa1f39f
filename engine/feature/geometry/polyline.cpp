/*
 * Measures, cuts, reverses and converts lines made of several parts. Lengths come from one Ruler,
 * so GetSpaceLength and GetSegment agree on how far along the line a place is. Distance runs on
 * from part to part, while the gap between two parts counts for nothing. New parts are built in a
 * local vector and handed over with SetParts, and an empty outcome is reported as null or false.
 */
#include "engine/feature/geometry/polyline.h"

#include <algorithm>

#include "engine/common/sphere_math.h"
#include "engine/feature/geometry/polygon.h"
#include "engine/feature/sphere/boxes.h"
#include "engine/feature/sphere/buffer.h"

namespace KyC {
namespace {

// Measures on a sphere. With heights, a way that is higher up is longer too.
struct Ruler {
  bool withHeights;
  double radius;

  bool IsUsable() const { return radius > 0 && std::isfinite(radius); }

  double Measure(const KyPoint3d& from, const KyPoint3d& to) const {
    const double angle = KyMath::AngleBetween(KyMath::UpAt(from), KyMath::UpAt(to));
    // The arc is taken at the mean height of both ends and joined at a right angle with the climb:
    // an arc of 40 m and a climb of 30 m give 50 m.
    return withHeights ? std::hypot(angle * (radius + (from.z + to.z) / 2), to.z - from.z) : angle * radius;
  }
};

KyPoint3d PlaceAt(const KyPoint3d& from, const KyPoint3d& to, double share) {
  return share <= 0 ? from : share >= 1 ? to : KyMath::PlaceBetween(from, to, share);
}

// `travelled` is the distance at which the part starts, and then that at which it ends.
KyPath Cut(const KyPath& part, const Ruler& ruler, double start, double end, double& travelled) {
  KyPath stretch;
  for (size_t i = 1; i < part.size(); ++i) {
    const double length = ruler.Measure(part[i - 1], part[i]);
    // A leg without length is passed over, as the shares below divide by it.
    if (length > 0 && std::isfinite(length) && travelled + length > start && travelled < end) {
      if (stretch.empty()) stretch.push_back(PlaceAt(part[i - 1], part[i], (start - travelled) / length));
      stretch.push_back(PlaceAt(part[i - 1], part[i], (end - travelled) / length));
    }
    travelled += length;
  }
  return stretch;
}

}  // namespace

KyGeoBBox KyGeoPolyline3D::GetGeoBBox() const { return KyBoxUnion::Of(GetParts(), BoxOfLine); }

bool KyGeoPolyline3D::Reverse() {
  if (GetParts().empty()) return false;
  // The order of the parts turns round as well as the places in them: AB, CD becomes DC, BA.
  std::vector<KyPath> parts(GetParts().rbegin(), GetParts().rend());
  for (KyPath& part : parts) std::reverse(part.begin(), part.end());
  SetParts(std::move(parts));
  return true;
}

bool KyGeoPolyline3D::ConvertToGeoPolygon3D(KyGeoPolygon3D& polygon) const {
  std::vector<KyPath> rings;
  std::copy_if(GetParts().begin(), GetParts().end(), std::back_inserter(rings), CanBeRing);
  if (rings.empty()) return false;
  ConvertTo(polygon, std::move(rings));
  return true;
}

double KyGeoPolyline3D::GetSpaceLength(bool withHeights, double radius) const {
  const Ruler ruler{withHeights, radius};
  if (!ruler.IsUsable()) return 0;
  double length = 0;
  for (const KyPath& part : GetParts()) {
    for (size_t i = 1; i < part.size(); ++i) length += ruler.Measure(part[i - 1], part[i]);
  }
  return length;
}

KyRef<KyGeoPolyline3D> KyGeoPolyline3D::GetSegment(double start, double end, int measure, double radius,
                                                   bool reversed) const {
  const Ruler ruler{measure == 0, radius};
  // Written as a negation so that NaN distances are refused too.
  if (!ruler.IsUsable() || !(start < end)) return nullptr;
  std::vector<KyPath> stretches;
  double travelled = 0;
  for (const KyPath& part : GetParts()) {
    if (KyPath stretch = Cut(part, ruler, start, end, travelled); !stretch.empty())
      stretches.push_back(std::move(stretch));
  }
  if (stretches.empty()) return nullptr;
  // Copying the whole line first keeps its other properties; then the parts are replaced.
  auto segment = MakeRef<KyGeoPolyline3D>(*this);
  segment->SetParts(std::move(stretches));
  // Turned after cutting, so `start` and `end` count along the line's own direction.
  if (reversed) segment->Reverse();
  return segment;
}

KyRef<KyGeoPolygon3D> KyGeoPolyline3D::CreateBuffer(double distance, bool roundJoins,
                                                    double degreesPerArcStep, bool roundEnds,
                                                    bool leftSideOnly) const {
  std::vector<KyPath> rings =
      BufferLines(GetParts(), {distance, roundJoins, degreesPerArcStep, roundEnds, leftSideOnly});
  if (rings.empty()) return nullptr;
  auto buffer = MakeRef<KyGeoPolygon3D>();
  buffer->SetParts(std::move(rings));
  buffer->SetAltitude(GetGeoBBox().GetMinZ());
  buffer->SetAltitudeMode(GetAltitudeMode());
  return buffer;
}

}  // namespace KyC
