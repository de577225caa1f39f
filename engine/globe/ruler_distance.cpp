/*
 * Adds up the lengths of a path's segments, for the last one or for the whole path, with the
 * pointer's place as the end while measuring. Along picks the segments, and the function passed to
 * it measures each one: on the ellipsoid, through space, or over sampled ground.
 */
#include "engine/globe/ruler_distance.h"

#include <cmath>

#include "engine/common/geodesy.h"
#include "engine/globe/measure_text.h"

namespace KyC {
namespace {

// However small the step, a segment is sampled no finer than this.
constexpr int kMostSamples = 10'000;

double LengthBetween(const KyPoint3d& from, const KyPoint3d& to, int space) {
  return space ? KyGeodesy::SpaceLengthBetween(from, to) : KyGeodesy::LengthBetween(from, to);
}

}  // namespace

double KyRulerDistance::GetCurLength(int space) const {
  return Along(
      true, [space](const KyPoint3d& from, const KyPoint3d& to) { return LengthBetween(from, to, space); });
}

double KyRulerDistance::GetTotalLength(int space) const {
  return Along(
      false, [space](const KyPoint3d& from, const KyPoint3d& to) { return LengthBetween(from, to, space); });
}

double KyRulerDistance::GetCurGroundLength(double step) const {
  return Along(true,
               [&](const KyPoint3d& from, const KyPoint3d& to) { return GroundLength(from, to, step); });
}

double KyRulerDistance::GetTotalGroundLength(double step) const {
  return Along(false,
               [&](const KyPoint3d& from, const KyPoint3d& to) { return GroundLength(from, to, step); });
}

double KyRulerDistance::Along(bool lastOnly,
                              const std::function<double(const KyPoint3d&, const KyPoint3d&)>& length) const {
  const KyPath measured = Measured();
  double total = 0;
  // With four places the last segment alone starts at i = 3. The floor of 2 keeps i at 1 or more;
  // a single place would otherwise start at 0 and read before the beginning. Fewer than two places
  // give 0.
  for (size_t i = lastOnly ? std::max<size_t>(measured.size(), 2) - 1 : 1; i < measured.size(); ++i)
    total += length(measured[i - 1], measured[i]);
  return total;
}

double KyRulerDistance::GetVertiLength() const {
  const KyPath measured = Measured();
  // Heights in between do not count: 10, 80 and 30 give 20.
  return measured.empty() ? 0 : std::abs(measured.back().z - measured.front().z);
}

double KyRulerDistance::GroundLength(const KyPoint3d& from, const KyPoint3d& to, double step) const {
  const double along = KyGeodesy::LengthBetween(from, to);
  // Rounded up so that no piece is longer than the step: 250 m with a step of 100 makes 3 pieces
  // of about 83 m.
  const double pieces = step > 0 ? std::ceil(along / step) : 1;
  const int samples =
      std::isfinite(pieces) ? static_cast<int>(std::clamp(pieces, 1.0, 1.0 * kMostSamples)) : 1;
  const std::vector<KyPoint3d> places = KyGeodesy::PlacesAlong(from, to, samples);
  double length = 0;
  double height = GetTerrains().HeightAt(places.front());
  for (size_t i = 1; i < places.size(); ++i) {
    const double next = GetTerrains().HeightAt(places[i]);
    // Each piece is the slope over its run and rise: 30 m along with 40 m up adds 50. The heights
    // come from the terrain, not from the places' own z.
    length += std::hypot(along / samples, next - height);
    height = next;
  }
  return length;
}

KyRuler::Figure KyRulerDistance::Draw(const KyPath& measured) const {
  // Taking the last place relies on Redraw, which calls Draw with at least one.
  return {.outline = measured,
          .reading = LengthText(GetTotalLength(IsSpaceMeasure()), GetValueMode()),
          .readingAt = measured.back()};
}

}  // namespace KyC
