#pragma once

#include <glm/mat4x4.hpp>

#include "engine/common/ground_shape.h"

namespace KyC {

// Where an eye stands and how it is turned, in world space.
struct KyPose {
  KyVec3d eye;
  KyVec3d right;
  KyVec3d up;
  KyVec3d forward;

  double EyeHeight() const { return glm::length(eye) - kEarthRadius; }
};

// A pose with a screen before it. Pixels are CSS pixels from the top left corner.
struct KyView : KyPose {
  static constexpr double kFieldOfView = 45;  // degrees, from top to bottom

  KyView(const KyPose& pose, const KyVec2d& screenSize);

  KyRay RayThrough(const KyVec2d& pixel) const;
  // Nothing where the pixel shows sky.
  std::optional<KyVec3d> GroundAt(const KyVec2d& pixel,
                                  const KyGroundShape& ground = KyGroundShape::Sphere()) const;
  // Where the pixel meets the sphere of that radius about the earth's centre.
  std::optional<KyVec3d> SphereAt(const KyVec2d& pixel, double radius) const;
  // Nothing for a point that is not in front of the eye.
  std::optional<KyVec2d> Project(const KyVec3d& world) const;
  bool Sees(const KyVec3d& center, double radius) const;

  // Whether the earth hides all of the sphere.
  bool IsBehindEarth(const KyVec3d& center, double radius) const;
  // Whether the earth covers every pixel, so that nothing beyond it shows.
  bool IsFilledByEarth() const;

  // Takes positions relative to the eye to clip space. Floats hold those exactly enough at any height.
  glm::mat4 EyeToClip() const;

  KyVec2d size;
  double focalLength;  // the pixels that one metre covers, one metre away
};

}  // namespace KyC
