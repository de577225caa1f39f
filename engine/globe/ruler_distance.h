#pragma once

#include <functional>

#include "engine/globe/ruler.h"

namespace KyC {

// Measures along a path of places. Its reading is the whole length, at the last place.
class KyRulerDistance : public KyRuler {
 public:
  // A path ends with a double click, a segment with its second place. Any other number counts as kPath.
  enum DistanceMeasureMode : int { kPath = 0, kSegment = 1 };

  using KyRuler::KyRuler;

  DistanceMeasureMode GetMeasureMode() const { return mode_; }
  void SetMeasureMode(DistanceMeasureMode mode) { Change(mode_, mode); }

  // Of the last segment, the one to the pointer while the measurement is in the making, and of them all. A
  // space of 0 measures along the ellipsoid, any other through space.
  double GetCurLength(int space) const;
  double GetTotalLength(int space) const;
  // Along the ground, whose height is sampled at least every `step` metres; at the places alone for a step
  // of 0 or less.
  double GetCurGroundLength(double step) const;
  double GetTotalGroundLength(double step) const;
  // Of the whole path: along the ellipsoid, and how far the last place lies above or below the first.
  double GetHoriLength() const { return GetTotalLength(0); }
  double GetVertiLength() const;

  bool CanEnd() const override { return CountPlaces() >= 2; }
  bool IsWhole() const override { return mode_ == kSegment && CountPlaces() == 2; }

 private:
  Figure Draw(const KyPath& measured) const override;
  // Of the last segment, or of all, each by `length`.
  double Along(bool lastOnly, const std::function<double(const KyPoint3d&, const KyPoint3d&)>& length) const;
  double GroundLength(const KyPoint3d& from, const KyPoint3d& to, double step) const;

  DistanceMeasureMode mode_ = kPath;
};

}  // namespace KyC
