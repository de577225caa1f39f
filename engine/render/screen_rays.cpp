/*
 * Sets the view's uniforms for shaders that cast rays through pixels, scaled to earth radii.
 */
#include "engine/render/screen_rays.h"

namespace KyC {

KyProgram& UseScreenRays(KyRenderArgs& args, const KyShaderSource& shaders, const KyDrawState& state) {
  const KyView& view = args.GetFrame().view;
  // Half the view's size over its focal length: 1000 across at a focal length of 500 reaches 1 to
  // each side of forward.
  const KyVec2d reach = view.size / 2.0 / view.focalLength;
  return args.GetRenderDevice()
      .Use(shaders, state)
      .Set("eye", glm::vec3(view.eye / kEarthRadius))
      .Set("forward", glm::vec3(view.forward))
      .Set("right", glm::vec3(view.right * reach.x))
      .Set("up", glm::vec3(view.up * reach.y));
}

float EyeAbove(const KyView& view, double sphereHeight) {
  const double eye = glm::length(view.eye) / kEarthRadius;
  const double radius = 1 + sphereHeight / kEarthRadius;
  // Factored, so that two nearly equal squares are never subtracted.
  return static_cast<float>((eye - radius) * (eye + radius));
}

}  // namespace KyC
