/*
 * Measures between the first two places, as the difference of their heights or straight through
 * space, and draws the height as an upright line with a level one to the higher place.
 */
#include "engine/globe/ruler_height.h"

#include <cmath>

#include "engine/common/geodesy.h"
#include "engine/globe/measure_text.h"

namespace KyC {

double KyRulerHeight::GetHeight(int space) const {
  const KyPath measured = Measured();
  if (measured.size() < 2) return 0;
  const KyPoint3d& from = measured[0];
  const KyPoint3d& to = measured[1];
  return space ? KyGeodesy::SpaceLengthBetween(from, to) : std::abs(to.z - from.z);
}

KyRuler::Figure KyRulerHeight::Draw(const KyPath& measured) const {
  if (measured.size() < 2) return {.outline = measured, .altitude = AltitudeMode::kAbsolute};
  // These refer to places inside `measured`, without copies.
  const auto [lower, higher] =
      std::minmax(measured[0], measured[1], [](const KyPoint3d& a, const KyPoint3d& b) { return a.z < b.z; });
  // Straight above the lower place: heights of 100 and 160 put this corner at 160 and the reading
  // at 130.
  const KyPoint3d top{lower.x, lower.y, higher.z};
  return {.outline = {lower, top, higher},
          .altitude = AltitudeMode::kAbsolute,
          .reading = LengthText(GetHeight(IsSpaceMeasure()), GetValueMode()),
          .readingAt = {lower.x, lower.y, (lower.z + higher.z) / 2}};
}

}  // namespace KyC
