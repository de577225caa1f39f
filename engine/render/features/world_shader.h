#pragma once

// The C++ side of shaders/world.glsl.

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/render/render_args.h"

namespace KyC {

// A world position as two floats for each axis. The shader takes the eye's from both, and so keeps
// millimetres however far a batch spreads.
struct KySplitPosition {
  KySplitPosition(const KyVec3d& world) : high(world), low(world - KyVec3d(high)) {}

  glm::vec3 high;
  glm::vec3 low;
};

// For a kUnitByte attribute: clamped, and not premultiplied.
glm::u8vec4 ToBytes(const KyColor3& color);

// Uses shaders that include world.glsl, with the uniforms of that file and of air.glsl set.
KyProgram& UseWorldShader(KyRenderArgs& args, const KyShaderSource& shaders, const KyDrawState& state,
                          float opacity);

}  // namespace KyC
