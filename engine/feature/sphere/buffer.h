#pragma once

#include "engine/feature/geometry/parted_geometry.h"

namespace KyC {

struct KyBufferOptions {
  double distance;  // metres on the WGS 84 ellipsoid
  bool roundJoins;  // else mitred
  double degreesPerArcStep;
  bool roundEnds;  // else cut off square at the line's ends
  bool leftSideOnly;
};

// The closed rings of the area beside the lines, each hole after its outer ring. None, with a reason, if the
// distance is unusable or the area would be more than half the globe.
std::vector<KyPath> BufferLines(const std::vector<KyPath>& lines, const KyBufferOptions& options);

}  // namespace KyC
