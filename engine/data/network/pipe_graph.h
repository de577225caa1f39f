#pragma once

#include <boost/graph/adjacency_list.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/feature/feature_store.h"

namespace KyC {

// A network as the analyses walk it, made from its tables of nodes and edges. Each edge runs the way the
// water flows: as its pipe was drawn, or against it where its direction is negative.
class KyPipeGraph {
 public:
  struct Node {
    std::int64_t id = 0;
    bool valve = false;
  };
  struct Edge {
    std::int64_t id = 0;
    double cost = 0;
  };
  // Edges kept in a vector too: none is ever removed, and a list would cost an allocation each.
  using Flow = boost::adjacency_list<boost::vecS, boost::vecS, boost::bidirectionalS, Node, Edge,
                                     boost::no_property, boost::vecS>;
  // The same pipes, whichever way they flow. Its vertices are those of the flow graph.
  using Pipes = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property, Edge>;
  using Vertex = Flow::vertex_descriptor;

  // Edges whose nodes are missing are left out, and so are deleted features.
  KyPipeGraph(const KyFeatureStore& nodes, const KyFeatureStore& edges);

  const Flow& GetFlow() const { return flow_; }
  // Made when first asked for: not every walk needs it.
  const Pipes& GetPipes() const;

  std::optional<Vertex> FindNode(std::int64_t id) const;
  // The edge's upstream and downstream vertices.
  struct Ends {
    Vertex upstream;
    Vertex downstream;
  };
  std::optional<Ends> FindEdge(std::int64_t id) const;

 private:
  Flow flow_;
  mutable std::optional<Pipes> pipes_;
  // By id, for a binary search: far fewer allocations than a hash map, which a network of 100,000 pipes
  // notices.
  std::vector<std::pair<std::int64_t, Vertex>> nodes_;
  std::vector<std::pair<std::int64_t, Ends>> edges_;
};

}  // namespace KyC
