#pragma once

#include "engine/feature/geometry/geometry.h"

namespace KyC {

// Where a geometry's label points: half way along a line, inside a polygon, or else in the middle of its top.
// Nothing for a geometry without places.
std::optional<KyPoint3d> LabelPlaceOf(const KyGeometry& geometry);

}  // namespace KyC
