#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include <limits>

#include "engine/common/image.h"
#include "engine/common/sphere_math.h"

namespace KyC {

// What is drawn alike in a model. Plain colours are no part of it: the vertices carry them.
struct KyModelMaterial {
  KyImagePtr texture;  // not premultiplied; may be null
  bool repeatsAcross = true;
  bool repeatsDown = true;
  bool blended = false;
  float alphaCutoff = 0;  // what is less opaque is left out
  bool doubleSided = false;

  bool operator==(const KyModelMaterial&) const = default;
};

struct KyModelVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0};
  glm::vec2 texCoord{0};
  glm::u8vec4 color{255};
};

// Triangles whose corners run anticlockwise as seen from the front.
struct KyModelPart {
  KyModelMaterial material;
  std::vector<KyModelVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// A model as it is drawn: in metres east, north and up of its origin, with one part for each material.
struct KyModelData {
  std::vector<KyModelPart> parts;
  KyVec3d least{std::numeric_limits<double>::max()};
  KyVec3d greatest{std::numeric_limits<double>::lowest()};
  std::optional<KyPoint3d> place;  // where on the earth it belongs

  void Cover(const KyVec3d& position) {
    least = glm::min(least, position);
    greatest = glm::max(greatest, position);
  }
};

using KyModelPtr = std::shared_ptr<const KyModelData>;

}  // namespace KyC
