#include "engine/data/network/snapping.h"

#include <algorithm>
#include <cmath>

#include "engine/common/geodesy.h"

namespace KyC {
namespace {

// Tolerances below a millimetre share cells of that size, so a tolerance of 0 joins only equal places.
constexpr double kSmallestCell = 1e-3;

}  // namespace

KyVec3d GroundPosition(const KyPoint3d& place) { return KyGeodesy::ToCartesian({place.x, place.y, 0}); }

KyNodeSnapper::KyNodeSnapper(double horizontal, double vertical)
    : horizontal_(horizontal), vertical_(vertical), cellSize_(std::max(horizontal, kSmallestCell)) {}

std::size_t KyNodeSnapper::CellHash::operator()(const Cell& cell) const {
  const auto mix = [](std::size_t seed, std::int64_t value) {
    return seed ^ (std::hash<std::int64_t>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
  };
  return mix(mix(mix(0, cell.x), cell.y), cell.z);
}

KyNodeSnapper::Cell KyNodeSnapper::CellOf(const KyVec3d& at) const {
  // A tolerance as wide as the earth puts everything in one cell.
  const auto index = [&](double metres) {
    return static_cast<std::int64_t>(std::clamp(std::floor(metres / cellSize_), -1e15, 1e15));
  };
  return {index(at.x), index(at.y), index(at.z)};
}

std::size_t KyNodeSnapper::Snap(const KyPoint3d& place) {
  const KyVec3d at = GroundPosition(place);
  const Cell centre = CellOf(at);
  std::optional<std::size_t> nearest;
  double nearestDistance = 0;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      for (std::int64_t dz = -1; dz <= 1; ++dz) {
        const auto cell = cells_.find({centre.x + dx, centre.y + dy, centre.z + dz});
        if (cell == cells_.end()) continue;
        for (const std::size_t node : cell->second) {
          const double distance = glm::distance(at, positions_[node]);
          if (distance > horizontal_ || std::abs(place.z - nodes_[node].z) > vertical_) continue;
          if (!nearest || distance < nearestDistance) nearest = node, nearestDistance = distance;
        }
      }
    }
  }
  if (nearest) return *nearest;
  nodes_.push_back(place);
  positions_.push_back(at);
  cells_[centre].push_back(nodes_.size() - 1);
  return nodes_.size() - 1;
}

}  // namespace KyC
