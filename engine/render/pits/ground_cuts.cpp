#include "engine/render/pits/ground_cuts.h"

#include <algorithm>

namespace KyC {
namespace {

// A pit's rows of the table: its origin from the eye, with a radius that holds its rims; its east, with the
// number of its edges; its north; then each edge from end to end, in metres east and north of the origin.
void AddRows(std::vector<glm::vec4>& rows, const KyPitShape& shape, const KyVec3d& eye) {
  const KyVec3d origin = KyMath::ToWorld(shape.center);
  const KyLocalFrame frame = KyMath::FrameAt(shape.center.x, shape.center.y);
  const auto local = [&](const KyPoint3d& place) {
    const KyVec3d offset = KyMath::ToWorld(place) - origin;
    return glm::vec2(glm::dot(offset, frame.east), glm::dot(offset, frame.north));
  };
  std::vector<glm::vec4> edges;
  double radius = 0;
  for (const KyRings& rings : shape.pieces) {
    for (const KyPath& rim : rings) {
      for (size_t i = 0; i < rim.size(); ++i) {
        edges.emplace_back(local(rim[i]), local(rim[(i + 1) % rim.size()]));
        radius = std::max(radius, glm::distance(KyMath::ToWorld(rim[i]), origin));
      }
    }
  }
  // The ground between the rims' places bends away from the lines between them.
  radius = radius * 1.01 + 1;
  rows.emplace_back(glm::vec3(origin - eye), radius);
  rows.emplace_back(glm::vec3(frame.east), static_cast<float>(edges.size()));
  rows.emplace_back(glm::vec3(frame.north), 0);
  rows.insert(rows.end(), edges.begin(), edges.end());
}

bool Overlap(const KyTileBounds& a, const KyTileBounds& b) {
  return a.west <= b.east && b.west <= a.east && a.south <= b.north && b.south <= a.north;
}

}  // namespace

void KyGroundCuts::Prepare(const std::vector<KyPitShape>& shapes, const KyView& view, KyGlContext& context) {
  std::vector<glm::vec4> rows;
  bounds_.clear();
  for (const KyPitShape& shape : shapes) {
    AddRows(rows, shape, view.eye);
    bounds_.push_back(shape.bounds);
  }
  table_ = KyVectorTable(context, std::move(rows));
}

void KyGroundCuts::SetForFrame(KyProgram& program) const {
  program.Set("pitCuts", table_, kUnit).SetInt("pitCount", static_cast<int>(bounds_.size()));
}

void KyGroundCuts::SetForTile(KyProgram& program, const KyTileKey& tile) const {
  const KyPoint3d northWest = tile.PlaceAt(0, 0);
  const KyPoint3d southEast = tile.PlaceAt(1, 1);
  const KyTileBounds ground{northWest.x, southEast.x, southEast.y, northWest.y};
  const bool any = std::any_of(bounds_.begin(), bounds_.end(),
                               [&](const KyTileBounds& pit) { return Overlap(pit, ground); });
  program.Set("tilePits", any ? 1.0f : 0.0f);
}

}  // namespace KyC
