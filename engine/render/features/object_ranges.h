#pragma once

#include "engine/device/view.h"

namespace KyC {

// Whether `value` lies between the limits. A limit of 0 or less is none.
inline bool IsWithinLimits(double value, double least, double greatest) {
  return !(least > 0 && value < least) && !(greatest > 0 && value > greatest);
}

// How many pixels across a sphere is drawn whose nearest point lies `distance` metres from the eye.
inline double PixelsAcross(const KyView& view, double distance, double radius) {
  return 2 * radius * view.focalLength / (distance + radius);
}

// Which of a layer's features are near, far, large or small enough to be drawn.
struct KyObjectRanges {
  double minDistance = -1;
  double maxDistance = -1;
  float minPixelSize = -1;
  float maxPixelSize = -1;
  bool onlyMostNear = false;  // only those at most twice as far as the nearest

  static void Fields(auto&& visit) {
    visit("minDistance", &KyObjectRanges::minDistance);
    visit("maxDistance", &KyObjectRanges::maxDistance);
    visit("minPixelSize", &KyObjectRanges::minPixelSize);
    visit("maxPixelSize", &KyObjectRanges::maxPixelSize);
    visit("onlyMostNear", &KyObjectRanges::onlyMostNear);
  }

  bool LimitsAnything() const {
    return minDistance > 0 || maxDistance > 0 || minPixelSize > 0 || maxPixelSize > 0 || onlyMostNear;
  }

  // For a feature `distance` metres from the eye. A point has no size, so sizes do not limit it.
  bool Admits(const KyView& view, double distance, double radius) const {
    return IsWithinLimits(distance, minDistance, maxDistance) &&
           (radius == 0 || IsWithinLimits(PixelsAcross(view, distance, radius), minPixelSize, maxPixelSize));
  }
};

}  // namespace KyC
