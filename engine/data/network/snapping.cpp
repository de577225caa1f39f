#include "engine/data/network/snapping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/common/geodesy.h"

namespace KyC {
namespace {

// Tolerances below a millimetre are searched as that, and a tolerance of 0 still joins only equal places.
constexpr double kSmallestCell = 1e-3;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

}  // namespace

KyVec3d GroundPosition(const KyPoint3d& place) { return KyGeodesy::ToCartesian({place.x, place.y, 0}); }

KyNodeSnapper::KyNodeSnapper(double horizontal, double vertical)
    : horizontal_(horizontal), vertical_(vertical), cellSize_(2 * std::max(horizontal, kSmallestCell)) {}

std::size_t KyNodeSnapper::CellHash::operator()(const Cell& cell) const {
  const auto mix = [](std::uint64_t seed, std::int64_t value) {
    return seed ^ (static_cast<std::uint64_t>(value) * 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
  };
  return static_cast<std::size_t>(mix(mix(mix(0, cell.x), cell.y), cell.z));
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
  const std::optional<std::size_t> nearest = Nearest(place, at);
  return nearest ? *nearest : AddNode(place, at);
}

std::optional<std::size_t> KyNodeSnapper::Nearest(const KyPoint3d& place, const KyVec3d& at) const {
  // Cells are twice as wide as the reach, so it touches at most two along each axis. A reach without end
  // has one cell for all.
  const double reach = std::isinf(horizontal_) ? 0 : horizontal_;
  const Cell low = CellOf(at - reach);
  const Cell high = CellOf(at + reach);
  std::optional<Candidate> nearest;
  for (std::int64_t x = low.x; x <= high.x; ++x) {
    for (std::int64_t y = low.y; y <= high.y; ++y) {
      for (std::int64_t z = low.z; z <= high.z; ++z) NearestInCell({x, y, z}, place, at, nearest);
    }
  }
  if (!nearest) return std::nullopt;
  return nearest->node;
}

void KyNodeSnapper::NearestInCell(const Cell& cell, const KyPoint3d& place, const KyVec3d& at,
                                  std::optional<Candidate>& nearest) const {
  const auto last = lastInCell_.find(cell);
  if (last == lastInCell_.end()) return;
  for (std::size_t node = last->second; node != kNone; node = previousInCell_[node]) {
    const double distance = glm::distance(at, positions_[node]);
    if (distance > horizontal_ || std::abs(place.z - nodes_[node].z) > vertical_) continue;
    if (!nearest || distance < nearest->distance) nearest = Candidate{node, distance};
  }
}

std::size_t KyNodeSnapper::AddNode(const KyPoint3d& place, const KyVec3d& at) {
  const std::size_t node = nodes_.size();
  nodes_.push_back(place);
  positions_.push_back(at);
  const auto [cell, added] = lastInCell_.try_emplace(CellOf(at), node);
  previousInCell_.push_back(added ? kNone : std::exchange(cell->second, node));
  return node;
}

}  // namespace KyC
