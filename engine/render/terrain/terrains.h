#pragma once

#include "engine/common/points.h"
#include "engine/common/tracked.h"

namespace KyC {

// The scene's terrains, which lift the ground above the sphere. A later one covers an earlier one where both
// have heights.
class KyTerrains : public KyTracked {
 public:
  // The height of the ground above the sphere at the place's longitude and latitude, in metres, as measured:
  // the exaggeration of the drawing is not in it. 0 where no terrain has a height.
  double HeightAt(const KyPoint3d& place) const {
    static_cast<void>(place);
    return 0;
  }
};

}  // namespace KyC
