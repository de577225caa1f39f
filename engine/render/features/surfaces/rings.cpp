/*
 * Turns polygon parts and paths given in degrees into clean rings and into chains of world-space
 * points. RingsOf passes each part through AddRing, which drops repeats, then the cut to a pole,
 * then rings with fewer than three places. ChainThrough picks a link length from the whole path
 * and fills each edge with points by PointBetween. CenterOf and NormalOf measure such chains, and
 * together they tell which way a ring runs as seen from above.
 */
#include "engine/render/features/surfaces/rings.h"

#include <algorithm>

#include "platform/saturate.h"

namespace KyC {
namespace {

// About 0.1 mm along a meridian.
constexpr double kSameDegrees = 1e-9;

bool IsAtPole(const KyPoint3d& place) { return std::abs(std::abs(place.y) - 90) < kSameDegrees; }

// The difference is wrapped because 180 and -180 are one meridian: 360 becomes 0.
bool AreOnOneMeridian(const KyPoint3d& a, const KyPoint3d& b) {
  return std::abs(KyMath::WrapTo180(a.x - b.x)) < kSameDegrees;
}

// At a pole longitude means nothing, so equal latitude and height are enough there.
bool AreSame(const KyPoint3d& a, const KyPoint3d& b) {
  return a.y == b.y && a.z == b.z && (IsAtPole(a) || AreOnOneMeridian(a, b));
}

void RemoveRepeats(KyPath& ring) {
  ring.erase(std::unique(ring.begin(), ring.end(), AreSame), ring.end());
  if (ring.size() > 1 && AreSame(ring.front(), ring.back())) ring.pop_back();
}

// Expects repeats to be gone, so that the pole is one place. From pole, -180/70, -90/70, 0/70,
// 90/70, 180/70 it keeps the five after the pole, and RemoveRepeats then drops 180/70 as equal to
// the first.
void RemoveCutToPole(KyPath& ring) {
  const auto pole = std::find_if(ring.begin(), ring.end(), IsAtPole);
  if (pole == ring.end() || ring.size() < 3) return;
  std::rotate(ring.begin(), pole, ring.end());
  if (!AreOnOneMeridian(ring[1], ring.back())) return;

  const auto isOffCut = [cut = ring.back()](const KyPoint3d& place) { return !AreOnOneMeridian(place, cut); };
  const auto first = std::find_if(ring.begin() + 1, ring.end(), isOffCut);
  if (first == ring.end()) return;
  // The last place is on the cut, so `end` stops before the ring's end and `end + 1` stays within
  // it.
  const auto end = std::find_if(ring.rbegin(), ring.rend(), isOffCut).base();
  ring = KyPath(first - 1, end + 1);
  RemoveRepeats(ring);
}

// False if too little is left of it.
bool AddRing(KyRings& rings, KyPath ring) {
  RemoveRepeats(ring);
  RemoveCutToPole(ring);
  if (ring.size() < 3) return false;
  rings.push_back(std::move(ring));
  return true;
}

// The angle that a link may span. Small shapes are seen from close by, so theirs are shorter.
double LinkAngleFor(const KyChain& corners) {
  constexpr double kShortest = 4'000 / kEarthRadius;  // sags by 30 cm
  constexpr double kLongest = glm::radians(0.5);
  constexpr double kUsualLinks = 64;
  constexpr double kMaxAddedLinks = 4096;
  double length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += KyMath::AngleBetween(corners[i - 1], corners[i]);
  // Up to 256 km in all, links span 4 km; beyond 32 degrees, half a degree. The last term
  // overrides that limit for very long paths, to bound the points added.
  return std::max(std::clamp(length / kUsualLinks, kShortest, kLongest), length / kMaxAddedLinks);
}

}  // namespace

std::vector<KyRings> RingsOf(const KyGeoPolygon3D& polygon) {
  std::vector<KyRings> pieces;
  for (const auto& [outer, holes] : polygon.GetPieces()) {
    KyRings rings;
    // A piece whose outer ring is dropped loses its holes too, as the first ring must be the outer
    // one.
    if (!AddRing(rings, polygon.GetParts()[outer])) continue;
    for (const size_t hole : holes) AddRing(rings, polygon.GetParts()[hole]);
    pieces.push_back(std::move(rings));
  }
  return pieces;
}

KyChain ChainThrough(const KyPath& path, bool closed) {
  KyChain ups(path.size() + closed);
  std::transform(path.begin(), path.end(), ups.begin(), KyMath::UpAt);
  if (closed) ups.back() = ups.front();
  const auto corner = [&](size_t i) { return ups[i] * (kEarthRadius + path[i % path.size()].z); };

  // Measured on directions alone, so two paths that differ only in height get equally many points,
  // which pair up by index.
  const double linkAngle = LinkAngleFor(ups);
  KyChain chain;
  chain.reserve(ups.size());
  for (size_t i = 0; i + 1 < ups.size(); ++i) {
    // Rounded up: 10 km with links of 4 km makes 3 links, so points at one and two thirds. Equal
    // corners make 0 links and add nothing between.
    const int links =
        Platform::Saturate<int>(std::ceil(KyMath::AngleBetween(ups[i], ups[i + 1]) / linkAngle));
    chain.push_back(corner(i));
    for (int link = 1; link < links; ++link) {
      chain.push_back(PointBetween(corner(i), corner(i + 1), static_cast<double>(link) / links));
    }
  }
  if (!closed) chain.push_back(corner(path.size() - 1));
  return chain;
}

KyVec3d PointBetween(const KyVec3d& from, const KyVec3d& to, double share) {
  return KyMath::Turn(from, from, to, share) * std::lerp(1.0, glm::length(to) / glm::length(from), share);
}

KyVec3d CenterOf(const KyChain& ring) {
  KyVec3d sum(0);
  KyVec3d previous = glm::normalize(ring.back());
  for (const KyVec3d& point : ring) {
    const KyVec3d up = glm::normalize(point);
    // Each edge's middle counts by the edge's length, so closely spaced points do not pull the
    // center towards them.
    sum += (previous + up) * glm::distance(previous, up);
    previous = up;
  }
  return glm::normalize(glm::length(sum) > 0 ? sum : previous);
}

KyVec3d NormalOf(const KyChain& ring) {
  KyVec3d sum(0);
  // A fan from the first point. Triangles in concave parts run the other way and subtract
  // themselves.
  for (size_t i = 2; i < ring.size(); ++i) sum += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
  return sum;
}

}  // namespace KyC
