#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/common/sphere_math.h"

namespace KyC {

// The ground's height above the sphere at a place's longitude and latitude, as it is drawn.
using KyGroundHeight = std::function<double(const KyPoint3d&)>;

// What an eye sees of the ground around it, along rays spread evenly about it from north clockwise, each
// sampled at even steps out to a radius. A sample is seen when nothing nearer on its ray rises above the line
// from the eye to it. The rays follow great circles, so the earth's curvature hides what lies beyond the
// horizon. The cost is the same for any radius.
class KySightRays {
 public:
  static constexpr int kDirections = 360;
  static constexpr int kSteps = 160;  // the last at the radius; step 0 is the ground under the eye

  // `eye` is a place whose z is the eye's height above the sphere; `radius` is metres along the sphere.
  KySightRays(const KyPoint3d& eye, double radius, const KyGroundHeight& heightAt);

  const KyVec3d& GetEye() const { return eye_; }
  double GetRadius() const { return radius_; }
  // The sample's ground, in the world.
  KyVec3d GroundAt(int direction, int step) const;
  bool IsSeen(int direction, int step) const { return SampleAt(direction, step).seen; }
  // The farthest step seen along the ray; 0 when none is.
  int FarthestSeen(int direction) const;
  // Whether the sample nearest the place is seen; nothing beyond the radius.
  std::optional<bool> IsSeen(const KyPoint3d& place) const;

 private:
  struct Sample {
    float height = 0;  // above the sphere
    bool seen = false;
  };

  // The direction from the earth's centre to the sample.
  KyVec3d UpAt(int direction, int step) const;
  // The samples of each direction lie together, from the eye outward.
  static size_t IndexOf(int direction, int step) {
    return static_cast<size_t>(direction) * (kSteps + 1) + step;
  }
  const Sample& SampleAt(int direction, int step) const { return samples_[IndexOf(direction, step)]; }
  void Cast(int direction, const KyGroundHeight& heightAt);

  KyLocalFrame frame_;  // at the eye
  KyVec3d eye_;
  double radius_;
  std::vector<Sample> samples_;
};

}  // namespace KyC
