#pragma once

#include <glm/mat4x4.hpp>

#include "engine/feature/model/gltf_file.h"
#include "engine/feature/model/model_data.h"

namespace KyC::Gltf {

// Its triangles, moved by `transform`. Points and lines give none.
KyModelPart ReadPrimitive(File& file, const tinygltf::Primitive& primitive, const glm::dmat4& transform);

}  // namespace KyC::Gltf
