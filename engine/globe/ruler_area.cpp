/*
 * Measures the area inside a ring, on the ellipsoid or over the terrain, and draws it with its
 * reading. The terrain figure is the ellipsoid's area times a ratio: the surface of sampled grid
 * cells over their flat size.
 */
#include "engine/globe/ruler_area.h"

#include <cmath>

#include "engine/common/geodesy.h"
#include "engine/feature/geometry/polygon.h"
#include "engine/globe/measure_text.h"

namespace KyC {
namespace {

// The ground inside is sampled on a grid of this many cells each way.
constexpr int kGridCells = 32;

// With longitudes taken on from the first place, so that a ring across the date line stays whole.
KyPath Unwrapped(KyPath ring) {
  // Each step takes the short way round: 179 followed by -179 differs by -358, which wraps to 2,
  // so the second becomes 181.
  for (size_t i = 1; i < ring.size(); ++i)
    ring[i].x = ring[i - 1].x + KyMath::WrapTo180(ring[i].x - ring[i - 1].x);
  return ring;
}

bool IsInside(const KyPath& ring, double x, double y) {
  bool inside = false;
  // Starting j at the last place closes the ring without a repeated first one.
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const KyPoint3d& a = ring[i];
    const KyPoint3d& b = ring[j];
    // Counts the edges crossed to the east of the point; an odd count means inside. An edge of
    // constant y fails the first test, so the division never meets a zero.
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// The mean of the places, not the centroid of the area. It needs at least one place, and
// longitudes already unwrapped: 179 and 183 average to 181, which wraps back to -179.
KyPoint3d MiddleOf(const KyPath& ring) {
  KyPoint3d sum;
  for (const KyPoint3d& place : ring) sum = {sum.x + place.x, sum.y + place.y, 0};
  const auto count = static_cast<double>(ring.size());
  return {KyMath::WrapTo180(sum.x / count), sum.y / count, 0};
}

}  // namespace

double KyRulerArea::GetArea(int overTerrain) const {
  const KyPath measured = Measured();
  const double flat = KyGeodesy::AreaInside(measured);
  return overTerrain && measured.size() >= 3 ? AreaOverTerrain(measured, flat) : flat;
}

// Each cell whose middle is inside counts by its size, and stretches as its two triangles over the ground do.
double KyRulerArea::AreaOverTerrain(const KyPath& ring, double flat) const {
  const KyPath places = Unwrapped(ring);
  auto [west, east] = std::minmax_element(places.begin(), places.end(),
                                          [](const KyPoint3d& a, const KyPoint3d& b) { return a.x < b.x; });
  auto [south, north] = std::minmax_element(places.begin(), places.end(),
                                            [](const KyPoint3d& a, const KyPoint3d& b) { return a.y < b.y; });
  const double width = (east->x - west->x) / kGridCells;
  const double height = (north->y - south->y) / kGridCells;
  const auto heightAt = [&](double x, double y) { return GetTerrains().HeightAt({x, y, 0}); };
  double counted = 0;
  double stretched = 0;
  for (int row = 0; row < kGridCells; ++row) {
    for (int column = 0; column < kGridCells; ++column) {
      const double x = west->x + width * column;
      const double y = south->y + height * row;
      if (!IsInside(places, x + width / 2, y + height / 2)) continue;
      // A degree of longitude shrinks with the cosine of the latitude, to half its length at 60
      // degrees.
      const double across = glm::radians(width) * KyGeodesy::kEquatorRadius * std::cos(glm::radians(y));
      const double up = glm::radians(height) * KyGeodesy::kEquatorRadius;
      const KyVec3d corner{0, 0, heightAt(x, y)};
      const KyVec3d right{across, 0, heightAt(x + width, y)};
      const KyVec3d top{0, up, heightAt(x, y + height)};
      const KyVec3d far{across, up, heightAt(x + width, y + height)};
      // The length of a cross product is twice the triangle's area, hence the halving.
      const double surface = (glm::length(glm::cross(right - corner, far - corner)) +
                              glm::length(glm::cross(far - corner, top - corner))) /
                             2;
      const double size = across * up;
      // A ring without width or height has cells of no size, which would leave nothing to divide
      // by below.
      if (size <= 0) continue;
      counted += size;
      stretched += surface;
    }
  }
  // Only the ratio comes from the grid, so its rough edge matters less: with flat 1000, counted
  // 980 and stretched 1078, the answer is 1100. If no cell's middle fell inside, the flat area
  // stands.
  return counted > 0 ? flat * stretched / counted : flat;
}

KyRuler::Figure KyRulerArea::Draw(const KyPath& measured) const {
  return {.outline = CanBeRing(measured) ? Closed(measured) : measured,
          .area = true,
          .reading = measured.size() >= 3 ? AreaText(GetArea(IsSpaceMeasure()), GetValueMode()) : "",
          .readingAt = MiddleOf(Unwrapped(measured))};
}

}  // namespace KyC
