#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/feature/feature_store.h"

namespace KyC {

// How a network is made from pipes, and kept with it.
struct KyNetworkSettings {
  // In metres. Heights that are ignored make the vertical tolerance infinite.
  double horizontalTolerance = 0;
  double verticalTolerance = 0;
  // A field whose negative values mean that water runs against the way the pipe was drawn.
  std::string directionField;
  // A numeric field that gives a pipe's cost; without one, the cost is its length.
  std::string costField;
  // Splits a pipe where the end of another lies on it.
  bool splitAtTees = false;
  // Gives each edge its pipe's fields.
  bool copyFields = false;
};

// The reason why a network cannot be made so from pipes with those fields, or nothing.
std::optional<std::string> CheckNetworkSettings(const KyNetworkSettings& settings,
                                                const std::vector<KyFieldAttr>& pipeFields);

// Fills the two tables of a network from the polylines of `store`: a node where ends meet, and an edge for
// each pipe, or for each piece of it between tees. A pipe whose ends meet at one node is left out, and the
// count of those is reported. Takes n log n of the pipes.
void BuildPipeNetwork(const KyFeatureStore& store, const KyNetworkSettings& settings, KyFeatureStore& nodes,
                      KyFeatureStore& edges);

// The columns of the edges: those of the pipes, when they are copied, and the network's own.
std::vector<KyFieldAttr> EdgeFieldsFor(const KyNetworkSettings& settings,
                                       const std::vector<KyFieldAttr>& pipeFields);

}  // namespace KyC
