/*
 * Measures the triangles that PatchIn makes from rings of longitude and latitude by means of its
 * own. One test sums the triangles' areas and compares them with the area the rings enclose, then
 * compares the patch's open edges with the rings' length. The other feeds in crossing and
 * collapsed rings, whose right area is not defined, and asks only for a limited number of
 * triangles with finite points. Areas and lengths are taken on a sphere of radius 1, so they can
 * be compared as plain ratios.
 */
#include "engine/render/features/surfaces/patch.h"

#include <map>
#include <random>

#include "engine/render/features/surfaces/subdivision.h"

namespace {

using namespace KyC;

// On the unit sphere; negative if the corners run clockwise.
double AreaOf(KyVec3d a, KyVec3d b, KyVec3d c) {
  // The corners are copies, so scaling them to unit length leaves the patch's points alone.
  for (KyVec3d* corner : {&a, &b, &c}) *corner = glm::normalize(*corner);
  // Three corners on the x, y and z axes give 2 * atan2(1, 1), or pi / 2, an eighth of the sphere.
  // Working from the differences b - a and c - a keeps precision when the corners almost coincide.
  return 2 * std::atan2(glm::dot(a, glm::cross(b - a, c - a)),
                        1 + glm::dot(a, b) + glm::dot(b, c) + glm::dot(c, a));
}

double AreaOf(const KyPath& ring) {
  double area = 0;
  // A fan from the first place. Pieces that fall outside a dent come out with the opposite sign
  // and cancel.
  for (size_t i = 2; i < ring.size(); ++i) {
    area += AreaOf(KyMath::ToWorld(ring[0]), KyMath::ToWorld(ring[i - 1]), KyMath::ToWorld(ring[i]));
  }
  // The signed sum is only right up to whole spheres: 13 becomes 13 - 4 * pi, about 0.43. The
  // result is at most half a sphere.
  return std::abs(std::remainder(area, 4 * kPi));
}

double LengthOf(const KyPath& ring) {
  // Rings do not repeat their first place, so the closing side is added here. The ring must not be
  // empty.
  double length = KyMath::DistanceBetween(ring.back(), ring.front());
  for (size_t i = 1; i < ring.size(); ++i) length += KyMath::DistanceBetween(ring[i - 1], ring[i]);
  return length / kEarthRadius;
}

// The edges with a triangle on only one side. A crack would add to them.
double RimLengthOf(const KyPatch& patch) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
  for (const KyTriangle& triangle : patch.triangles) {
    // Ordering the indices lets both neighbours count the same edge: (7, 3) and (3, 7) are one
    // key. Corners at one place with different indices count as separate edges.
    for (size_t i = 0; i < 3; ++i) ++uses[std::minmax(triangle[i], triangle[(i + 1) % 3])];
  }
  double length = 0;
  for (const auto& [edge, count] : uses) {
    if (count == 1) length += KyMath::AngleBetween(patch.points[edge.first], patch.points[edge.second]);
  }
  return length;
}

KyPath Box(double west, double south, double east, double north) {
  return {{west, south}, {east, south}, {east, north}, {west, north}};
}

KyPath Ragged(int places) {
  std::minstd_rand random;
  KyPath ring;
  for (int i = 0; i < places; ++i) {
    const double angle = 2 * kPi * i / places;
    // The radius stays between 1 and 3.05, so the box of 0.3 used as a hole lies well inside. The
    // generator has its default seed, so each run gets the same ring.
    const double radius = 2 + std::sin(9 * angle) + static_cast<double>(random() % 1000) / 20'000;
    ring.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return ring;
}

KyRings Sieve() {
  KyRings rings{Box(0, 0, 0.011, 0.011)};
  for (const double x : {1, 3, 5, 7, 9}) {
    for (const double y : {1, 3, 5, 7, 9})
      rings.push_back(Box(x / 1e3, y / 1e3, (x + 1) / 1e3, (y + 1) / 1e3));
  }
  return rings;
}

TEST(Patch, CoversItsRingsExactlyOnce) {
  const std::map<std::string, KyRings> cases{
      {"a hand's width", {Box(10, 50, 10.000001, 50.000001)}},
      {"clockwise, with a dent", {{{0, 0}, {0, 9}, {3, 2}, {9, 9}, {9, 0}}}},
      {"over the date line", {Box(170, 60, -170, 70), Box(179, 64, 181, 66)}},
      {"round a pole", {{{0, -80}, {120, -75}, {-120, -85}}}},
      {"wider than a hemisphere", {{{-130, 0}, {0, 0}, {130, 0}, {130, 3}, {0, 3}, {-130, 3}}}},
      {"holes in rows", Sieve()},
      {"20,000 places", {Ragged(20'000), Box(-0.3, -0.3, 0.3, 0.3)}},
  };
  for (const auto& [name, rings] : cases) {
    // The loop also subtracts the outer ring, hence twice: an outer 10 with holes 1 and 2 gives 20
    // - 10 - 1 - 2 = 7.
    double area = 2 * AreaOf(rings.front());
    double rim = 0;
    for (const KyPath& ring : rings) {
      area -= AreaOf(ring);
      rim += LengthOf(ring);
    }
    const KyPatch patch = PatchIn(rings, KyFit::kLoose);
    double covered = 0;
    double longest = 0;
    for (const auto& [a, b, c] : patch.triangles) {
      // Clockwise triangles count as nothing, so a fold shows as too much area instead of
      // cancelling out.
      covered += std::max(AreaOf(patch.points[a], patch.points[b], patch.points[c]), 0.0);
      longest = std::max(longest, SpanOf(patch.points[a], patch.points[b]));
    }
    EXPECT_NEAR(covered / area, 1, 1e-6) << name;
    EXPECT_NEAR(RimLengthOf(patch) / rim, 1, 1e-6) << name;
    EXPECT_LE(longest, glm::radians(1.0)) << name;
  }
}

TEST(Patch, TangledAndDegenerateRingsGiveABoundedResult) {
  std::minstd_rand random;
  KyPath tangle(400);
  // Latitudes run up to 179, so many places lie beyond the pole.
  for (KyPoint3d& place : tangle)
    place = {static_cast<double>(random() % 360), static_cast<double>(random() % 180)};
  const std::vector<KyRings> cases{
      {tangle, Box(0, 0, 1, 1)},
      {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
      {{{0, 0}, {1, 0}, {2, 0}}, Box(5, 5, 6, 6)},
      {{{0, 0}, {180, 0}, {0, 0}, {1e308, -1e308, 9e8}}},
      {{{3, 3, 0}, {3, 3, 5}, {3, 3, 9}}},
      {Box(0, 0, 1, 1), Box(0, 0, 1, 1)},
  };
  for (const KyRings& rings : cases) {
    const KyPatch patch = PatchIn(rings, KyFit::kClose);
    EXPECT_LT(patch.triangles.size(), 300'000u);
    EXPECT_TRUE(std::all_of(patch.points.begin(), patch.points.end(),
                            [](const KyVec3d& point) { return std::isfinite(glm::length(point)); }));
  }
}

}  // namespace
