#pragma once

#include "engine/common/ky_string.h"

namespace KyC {

enum class KyAxis { kLongitude, kLatitude };

// An angle as people read it on a map, in UTF-8: "30.25°N" with at most `decimals` places after the point
// and no needless zeros, or "30°15'00"N" in degrees, minutes and seconds.
KyString DegreesText(double degrees, KyAxis axis, bool dms, int decimals);

// A length in metres, or in kilometres once it is long: "850 m", "12.5 km".
KyString LengthText(double metres);

}  // namespace KyC
