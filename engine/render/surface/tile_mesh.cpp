#include "engine/render/surface/tile_mesh.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/tiles/tile_grid.h"

namespace KyC {
namespace {

constexpr int kCells = kTileMeshCells;
constexpr int kVerticesPerSide = kCells + 3;  // with the foot of the skirt at either end

struct Vertex {
  glm::vec3 position;
  glm::vec3 uv;  // and how far down the tile the place lies in the Mercator projection
  glm::vec3 normal;
  static constexpr KyAttribute kAttributes[] = {{3}, {3}, {3}};
};

// The places of the grid's nodes, lifted, in the world, with a ring of nodes of the neighbouring tiles round
// them: a slope at an edge is then the same on either side of it.
class LiftedNodes {
 public:
  LiftedNodes(const KyTileKey& tile, const std::function<double(const KyPoint3d&)>& heightAt) {
    for (int row = -1; row <= kCells + 1; ++row) {
      for (int column = -1; column <= kCells + 1; ++column) {
        KyPoint3d place = tile.PlaceAt(double(column) / kCells, double(row) / kCells);
        place.y = std::clamp(place.y, -90.0, 90.0);
        place.z = heightAt(place);
        nodes_.push_back(KyMath::ToWorld(place));
      }
    }
  }

  // From -1 to kCells + 1 along each side.
  const KyVec3d& At(glm::ivec2 node) const {
    return nodes_[static_cast<size_t>(node.y + 1) * (kCells + 3) + node.x + 1];
  }
  const std::vector<KyVec3d>& All() const { return nodes_; }

  // Across the neighbours of the node.
  glm::vec3 NormalAt(glm::ivec2 node) const {
    const KyVec3d east = At(node + glm::ivec2(1, 0)) - At(node - glm::ivec2(1, 0));
    const KyVec3d south = At(node + glm::ivec2(0, 1)) - At(node - glm::ivec2(0, 1));
    const KyVec3d normal = glm::cross(south, east);
    const double length = glm::length(normal);
    return length > 0 ? glm::vec3(normal / length) : glm::vec3(glm::normalize(At(node)));
  }

 private:
  std::vector<KyVec3d> nodes_;
};

// Deep enough to hide the gap to a neighbour two levels coarser, whose flat triangles sag more, and to one
// whose edge follows heights that differ from this one's by as much as its own heights differ.
double SkirtDepth(const KyTileKey& tile, const std::vector<KyVec3d>& nodes) {
  const auto [lowest, highest] =
      std::minmax_element(nodes.begin(), nodes.end(),
                          [](const auto& a, const auto& b) { return glm::length(a) < glm::length(b); });
  return 16 * TileMeshError(tile) + glm::length(*highest) - glm::length(*lowest);
}

std::vector<std::uint32_t> GridIndices() {
  std::vector<std::uint32_t> indices;
  for (std::uint32_t row = 0; row + 1 < kVerticesPerSide; ++row) {
    for (std::uint32_t column = 0; column + 1 < kVerticesPerSide; ++column) {
      const std::uint32_t upper = row * kVerticesPerSide + column;
      const std::uint32_t lower = upper + kVerticesPerSide;
      indices.insert(indices.end(), {upper, lower, upper + 1, upper + 1, lower, lower + 1});
    }
  }
  return indices;
}

}  // namespace

KyVec3d TileCenter(const KyTileKey& tile) { return KyMath::ToWorld(tile.PlaceAt(0.5, 0.5)); }

double TileMeshError(const KyTileKey& tile) {
  const double cell = glm::radians(tile.Degrees()) / kCells;
  return kEarthRadius * cell * cell / 4;
}

KyMesh BuildTileMesh(KyGlContext& context, const KyTileKey& tile,
                     const std::function<double(const KyPoint3d&)>& heightAt) {
  const KyVec3d center = TileCenter(tile);
  const double mercatorTop = MercatorDownBeyondLimit(tile.PlaceAt(0, 0).y);
  const double mercatorHeight = std::max(MercatorDownBeyondLimit(tile.PlaceAt(0, 1).y) - mercatorTop, 1e-300);
  const LiftedNodes nodes(tile, heightAt);
  const double skirtDepth = SkirtDepth(tile, nodes.All());
  std::vector<Vertex> vertices;
  for (int row = -1; row <= kCells + 1; ++row) {
    for (int column = -1; column <= kCells + 1; ++column) {
      const glm::ivec2 node = glm::clamp(glm::ivec2(column, row), 0, kCells);
      const KyVec2d uv = KyVec2d(node) / double{kCells};
      KyVec3d world = nodes.At(node);
      if (node != glm::ivec2(column, row)) world -= glm::normalize(world) * skirtDepth;
      const double mercatorShare =
          (MercatorDownBeyondLimit(tile.PlaceAt(uv.x, uv.y).y) - mercatorTop) / mercatorHeight;
      vertices.push_back({world - center, glm::vec3(uv, mercatorShare), nodes.NormalAt(node)});
    }
  }
  static const std::vector<std::uint32_t> indices = GridIndices();
  return {context, KyMesh::Primitive::kTriangles, vertices, indices};
}

}  // namespace KyC
