#pragma once

#include "engine/feature/feature.h"

namespace KyC {

// What a flight to a feature or a geometry aims at.
struct KyTarget {
  // Nothing for null, and where there are no places. A folder's is the middle of all that it holds.
  static std::optional<KyTarget> Of(const KyGeometry* geometry);
  static std::optional<KyTarget> Of(KyFeature* feature);

  KyPoint3d place;
  AltitudeMode mode = AltitudeMode::kOnGround;
  const KyCameraState* ownView = nullptr;  // if the geometry has one
};

}  // namespace KyC
