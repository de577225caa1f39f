/*
 * Finds the nodes that lie along pipes. The pieces of all pipes go into one search index, which is
 * asked for the pipes within the horizontal tolerance of each node. Feet that pass the checks on
 * end nodes, height and pipe ends are gathered by pipe and then sorted along it.
 */
#include "engine/data/network/tees.h"

#include <algorithm>
#include <cmath>

#include "engine/data/network/segment_index.h"
#include "engine/data/network/snapping.h"

namespace KyC {
namespace {

// A foot this near to a pipe's own end would split off nothing.
constexpr double kLeastPiece = 1e-3;

// Only the first and last places of the pipe count here; a foot on a bend between two pieces is
// kept.
bool AtAnEnd(const KyPath& pipe, const KyFootOnLine& foot) {
  const auto near = [&](const KyPoint3d& end) {
    const KyVec3d from = GroundPosition(pipe[foot.segment]);
    const KyVec3d to = GroundPosition(pipe[foot.segment + 1]);
    return glm::distance(from + (to - from) * foot.share, GroundPosition(end)) < kLeastPiece;
  };
  return near(pipe.front()) || near(pipe.back());
}

}  // namespace

std::vector<std::vector<KyTee>> FindTees(const std::vector<const KyPath*>& pipes,
                                         const std::vector<KyPipeEnds>& ends,
                                         const std::vector<KyPoint3d>& nodes, double horizontal,
                                         double vertical) {
  std::vector<std::pair<KySegmentIndex::LineId, const KyPath*>> lines;
  for (std::size_t pipe = 0; pipe < pipes.size(); ++pipe) {
    lines.emplace_back(static_cast<KySegmentIndex::LineId>(pipe), pipes[pipe]);
  }
  const KySegmentIndex index(lines);
  std::vector<std::vector<KyTee>> tees(pipes.size());
  for (std::size_t node = 0; node < nodes.size(); ++node) {
    index.VisitNear(nodes[node], horizontal, [&](KySegmentIndex::LineId line, const KyFootOnLine& foot) {
      const auto pipe = static_cast<std::size_t>(line);
      if (ends[pipe].start == node || ends[pipe].end == node) return;
      const KyPath& path = *pipes[pipe];
      // The index measures on the ground alone, so height is checked here: heights 10 and 14 with
      // a share of 0.25 give 11.
      const double height = std::lerp(path[foot.segment].z, path[foot.segment + 1].z, foot.share);
      if (std::abs(height - nodes[node].z) > vertical || AtAnEnd(path, foot)) return;
      tees[pipe].push_back({foot.segment, foot.share, node});
    });
  }
  for (std::vector<KyTee>& along : tees) {
    // The feet arrive node by node, so their order along the pipe has to be made here.
    std::ranges::sort(along, [](const KyTee& a, const KyTee& b) {
      return a.segment != b.segment ? a.segment < b.segment : a.share < b.share;
    });
  }
  return tees;
}

}  // namespace KyC
