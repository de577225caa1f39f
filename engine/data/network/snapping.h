#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/common/sphere_math.h"

namespace KyC {

// Where the ends of pipes meet. Each end joins the nearest node within the tolerances, or becomes a node of
// its own. Nodes stay where they were made, so a chain of ends each within reach of the next does not drift
// into one node. Finding one costs the same however many there are, as long as they are spread out.
class KyNodeSnapper {
 public:
  // Across by chord on the ellipsoid, and up and down; both in metres, neither negative.
  KyNodeSnapper(double horizontal, double vertical);

  // The index of the node that the place joins.
  std::size_t Snap(const KyPoint3d& place);
  const std::vector<KyPoint3d>& GetNodes() const { return nodes_; }

 private:
  struct Cell {
    std::int64_t x, y, z;
    bool operator==(const Cell&) const = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& cell) const;
  };

  // A node within the tolerances, and its distance.
  struct Candidate {
    std::size_t node = 0;
    double distance = 0;
  };

  Cell CellOf(const KyVec3d& at) const;
  // The nearest node within the tolerances of the place, whose ground position is `at`.
  std::optional<std::size_t> Nearest(const KyPoint3d& place, const KyVec3d& at) const;
  // Puts the cell's nearest node within the tolerances in `nearest`, if it is nearer than the one there.
  void NearestInCell(const Cell& cell, const KyPoint3d& place, const KyVec3d& at,
                     std::optional<Candidate>& nearest) const;
  std::size_t AddNode(const KyPoint3d& place, const KyVec3d& at);

  double horizontal_;
  double vertical_;
  double cellSize_;
  std::vector<KyPoint3d> nodes_;
  std::vector<KyVec3d> positions_;
  // Each cell names its last node, and each node the one before it in its cell: one allocation for all,
  // where a list for each cell would cost one a cell.
  std::unordered_map<Cell, std::size_t, CellHash> lastInCell_;
  std::vector<std::size_t> previousInCell_;
};

// On the ellipsoid at height 0, so that only the horizontal part of a distance counts.
KyVec3d GroundPosition(const KyPoint3d& place);

}  // namespace KyC
