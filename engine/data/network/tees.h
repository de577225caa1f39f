#pragma once

#include <vector>

#include "engine/feature/geometry/parted_geometry.h"

namespace KyC {

// Where a pipe is to be split because a node lies on it.
struct KyTee {
  std::size_t segment = 0;
  double share = 0;
  std::size_t node = 0;
};

struct KyPipeEnds {
  std::size_t start = 0;
  std::size_t end = 0;
};

// For each pipe, in order along it, where nodes that are not its own ends lie within the tolerances of it.
// Each node splits a pipe at most once, at its nearest place. Pipes that only cross meet nowhere.
std::vector<std::vector<KyTee>> FindTees(const std::vector<const KyPath*>& pipes,
                                         const std::vector<KyPipeEnds>& ends,
                                         const std::vector<KyPoint3d>& nodes, double horizontal,
                                         double vertical);

}  // namespace KyC
