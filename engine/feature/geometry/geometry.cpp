/*
 * Makes geometries by type, numbers them, and keeps the clock of their motion. The clock has two
 * parts: playTime_ is what the motion has reached, and sinceStep_ gathers time that is still too
 * short for a step.
 */
#include "engine/feature/geometry/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/feature/geometry/dynamic.h"
#include "engine/feature/geometry/effects.h"
#include "engine/feature/geometry/model.h"
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/pit.h"
#include "engine/feature/geometry/polyline.h"
#include "engine/feature/geometry/water.h"
#include "engine/feature/sphere/boxes.h"

namespace KyC {

KyRef<KyGeometry> KyGeometry::Create(Type type) {
  return CreateKind<KyGeoPoint3D, KyGeoMarker, KyGeoPolyline3D, KyGeoPolygon3D, KyGeoMultiGeometry,
                    KyGeoModel, KyGeoGroundOverlay, KyGeoPit, KyGeoDynamicPoint3D, KyGeoDynamicMarker,
                    KyGeoDynamicRoute, KyGeoWater, KyGeoFXParticle, KyGeoFXSpark, KyGeoFountain>(type);
}

KyGeometry::Identity::Identity() {
  // Counts up from 1, so no geometry has the id 0.
  static std::int64_t last = 0;
  value = ++last;
}

KyGeoBBox KyGeometry::GetGeoBBox() const {
  KyPath places;
  VisitPlaces([&](const KyPoint3d& place) { places.push_back(place); });
  return BoxOfLine(places);
}

void KyGeometry::RePlay() {
  playTime_ = sinceStep_ = 0;
  playing_ = true;
  Changed();
}

void KyGeometry::SetPlayTime(double seconds) {
  if (!std::isfinite(seconds)) return;
  // Time gathered toward the next step belongs to the old moment, so it goes.
  sinceStep_ = 0;
  Change(playTime_, std::max(0.0, seconds));
}

bool KyGeometry::AdvancePlayTime(double seconds) {
  if (!IsUnderWay()) return false;
  sinceStep_ += seconds;
  // With an interval of 40 and frames of 0.016 s, the third call reaches 0.048 s and steps by all
  // of it, so no time is lost.
  if (sinceStep_ * 1000 < timerInterval_) return false;
  playTime_ += std::exchange(sinceStep_, 0);
  return true;
}

}  // namespace KyC
