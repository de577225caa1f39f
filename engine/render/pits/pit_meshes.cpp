/*
 * Builds the GPU meshes of one pit from its shape, as triangles whose corners are relative to the
 * pit's centre. WallsOf() runs AddWalls() over each rim, which hangs a strip of quads from the
 * ground heights down to the flat bottom. BottomOf() drops the same rims to the bottom's altitude
 * and fills them with PatchIn(). The constructor ties the two together and hands both the same
 * centre, which the caller must place before drawing.
 */
#include "engine/render/pits/pit_meshes.h"

#include <glm/vec4.hpp>

#include "engine/render/features/surfaces/patch.h"

namespace KyC {
namespace {

// Of the light at the rim: the bottom lies in the shade of the walls.
constexpr float kBottomShade = 0.55f;

struct Vertex {
  glm::vec3 position;
  glm::vec4 texture;  // across and down in metres, then as shares
  float shade;
  // The float counts of position, texture and shade, in the order of the members; change them
  // together.
  static constexpr KyAttribute kAttributes[] = {{3}, {4}, {1}};
};

double LengthOf(const KyPath& rim) {
  double length = 0;
  for (size_t i = 0; i < rim.size(); ++i)
    length += KyMath::DistanceBetween(rim[i], rim[(i + 1) % rim.size()]);
  // A rim whose places all coincide has no length, and AddWalls() divides by this.
  return std::max(length, 1e-9);
}

// A quad for each side, so that walls facing different ways are shaded apart, as light from above the east
// or the west would.
void AddWalls(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const KyPath& rim,
              double bottom, const KyVec3d& center) {
  const double length = LengthOf(rim);
  const KyLocalFrame frame = KyMath::FrameAt(rim.front().x, rim.front().y);
  double along = 0;
  for (size_t i = 0; i < rim.size(); ++i) {
    const KyPoint3d& from = rim[i];
    const KyPoint3d& to = rim[(i + 1) % rim.size()];
    const KyVec3d run = KyMath::ToWorld(to) - KyMath::ToWorld(from);
    const double step = KyMath::DistanceBetween(from, to);
    // A side without length has no direction, and normalizing it would give NaN shades.
    if (glm::length(run) == 0) continue;
    // A side running north gets 1.0, one running east or west 0.8, one running south 0.6. At the
    // bottom that becomes 0.55, 0.44 and 0.33.
    const float facing = 0.8f + 0.2f * static_cast<float>(glm::dot(glm::normalize(run), frame.north));
    const auto start = static_cast<std::uint32_t>(vertices.size());
    for (const auto& [place, metres] : {std::pair{from, along}, {to, along + step}}) {
      const auto share = static_cast<float>(metres / length);
      vertices.push_back({glm::vec3(KyMath::ToWorld(place) - center), {metres, 0, share, 0}, facing});
      vertices.push_back({glm::vec3(KyMath::ToWorld({place.x, place.y, bottom}) - center),
                          {metres, place.z - bottom, share, 1},
                          facing * kBottomShade});
    }
    along += step;
    // Each end pushed its rim vertex and then its bottom one, so start and start + 2 are on the
    // rim, and both triangles share the diagonal between start + 1 and start + 2.
    indices.insert(indices.end(), {start, start + 1, start + 2, start + 2, start + 1, start + 3});
  }
}

KyMesh WallsOf(KyGlContext& context, const KyPitShape& shape, const KyVec3d& center) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const KyRings& rings : shape.pieces) {
    for (const KyPath& rim : rings) AddWalls(vertices, indices, rim, shape.bottom, center);
  }
  return {context, KyMesh::Primitive::kTriangles, vertices, indices};
}

KyMesh BottomOf(KyGlContext& context, const KyPitShape& shape, const KyVec3d& center) {
  const KyLocalFrame frame = KyMath::FrameAt(shape.center.x, shape.center.y);
  const KyTileBounds& bounds = shape.bounds;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // Copied on purpose, since flattening the rims must not touch the heights that the shape keeps.
  for (KyRings rings : shape.pieces) {
    for (KyPath& rim : rings) {
      for (KyPoint3d& place : rim) place.z = shape.bottom;
    }
    const KyPatch patch = PatchIn(rings, KyFit::kLoose);
    const auto start = static_cast<std::uint32_t>(vertices.size());
    for (const KyVec3d& point : patch.points) {
      const KyVec3d offset = point - center;
      const KyPoint3d place = KyMath::ToPlace(point);
      const glm::vec2 shares((place.x - bounds.west) / std::max(bounds.east - bounds.west, 1e-12),
                             (bounds.north - place.y) / std::max(bounds.north - bounds.south, 1e-12));
      vertices.push_back({glm::vec3(offset),
                          {glm::dot(offset, frame.east), -glm::dot(offset, frame.north), shares},
                          kBottomShade});
    }
    for (const KyTriangle& triangle : patch.triangles) {
      // A patch counts its points from 0, while all pieces share one vertex list.
      for (const std::uint32_t corner : triangle) indices.push_back(start + corner);
    }
  }
  return {context, KyMesh::Primitive::kTriangles, vertices, indices};
}

}  // namespace

KyPitMeshes::KyPitMeshes(KyGlContext& context, const KyPitShape& shape)
    : center(KyMath::ToWorld(shape.center)),
      walls(WallsOf(context, shape, center)),
      bottom(BottomOf(context, shape, center)) {}

}  // namespace KyC
