#pragma once

#include "engine/render/render_args.h"

namespace KyC {

// Uses shaders that cast a ray through each pixel onto spheres round the earth (screen_ray.glsl and
// globe_hit.glsl), with their uniforms set. Lengths are in earth radii there.
KyProgram& UseScreenRays(KyRenderArgs& args, const KyShaderSource& shaders, const KyDrawState& state);

// For globe_hit.glsl: the eye's squared distance from the centre less the sphere's squared radius, worked
// out in doubles, since floats lose it near the ground.
float EyeAbove(const KyView& view, double sphereHeight);

}  // namespace KyC
