#pragma once

#include "engine/render/render_args.h"

namespace KyC {

// Uses shaders that include screen_ray.glsl, with its uniforms set for the frame's view.
inline KyProgram& UseScreenRays(KyRenderArgs& args, const KyShaderSource& shaders, const KyDrawState& state) {
  const KyView& view = args.GetFrame().view;
  const KyVec2d reach = view.size / 2.0 / view.focalLength;
  return args.GetRenderDevice()
      .Use(shaders, state)
      .Set("forward", glm::vec3(view.forward))
      .Set("right", glm::vec3(view.right * reach.x))
      .Set("up", glm::vec3(view.up * reach.y));
}

}  // namespace KyC
