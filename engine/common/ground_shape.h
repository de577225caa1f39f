#pragma once

#include <cstdint>
#include <utility>

#include "engine/common/altitude_mode.h"
#include "engine/common/rect2d.h"
#include "engine/common/sphere_math.h"

namespace KyC {

// The ground as the picture shows it. This one is the sphere; terrains raise and lower it.
class KyGroundShape {
 public:
  // Changes whenever a height may have.
  using Version = std::pair<unsigned, double>;

  static const KyGroundShape& Sphere();

  virtual ~KyGroundShape() = default;

  // Above the sphere, in metres, at the place's longitude and latitude, as drawn.
  virtual double DrawnHeightAt(const KyPoint3d& /*place*/) const { return 0; }
  // The same as measured, without the exaggeration of the drawing.
  virtual double HeightAt(const KyPoint3d& /*place*/) const { return 0; }
  // Whether any ground may lie off the sphere, and whether any within the bounds (west, north, east, south).
  virtual bool IsRaised() const { return false; }
  virtual bool IsRaisedIn(const KyRect2d& /*bounds*/) const { return false; }
  // No ground is drawn below the first height or above the second.
  virtual std::pair<double, double> GetDrawnLimits() const { return {0, 0}; }
  virtual Version GetVersion() const { return {0, 1}; }
  // Counts the changes of heights in parts of the earth, as tiles of terrain come and go. They leave the
  // version as it is.
  virtual std::uint64_t GetHeightChangeCount() const { return 0; }
  // Whether heights within the bounds (west, north, east, south) may have changed since the count was
  // `count`.
  virtual bool HeightsChangedSince(std::uint64_t /*count*/, const KyRect2d& /*bounds*/) const {
    return false;
  }

  // The place with its z as the height above the sphere where it is drawn, by the altitude mode.
  KyPoint3d Resolve(const KyPoint3d& place, AltitudeMode mode) const;
  // How far along the ray it first crosses the ground. Steps along it cover at most `stepAngle` radians as
  // seen from the ray's origin, so that only what looks narrower than that may be passed over.
  std::optional<double> Intersect(const KyRay& ray, double stepAngle) const;
};

}  // namespace KyC
