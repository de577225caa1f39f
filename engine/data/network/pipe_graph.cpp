/*
 * Builds the graph that the analyses walk from the tables of nodes and edges. Nodes become
 * vertices first and are sorted by id, so that the ends of each edge can be found by binary
 * search. Edges are then added in the direction of flow. The undirected graph is copied from the
 * flow graph when it is first needed.
 */
#include "engine/data/network/pipe_graph.h"

#include <algorithm>

#include "engine/data/network/network_columns.h"

namespace KyC {
namespace {

void EachFeature(const KyFeatureStore& store, const std::function<void(const KyFeature&)>& visit) {
  for (const KyRef<KyFeature>& top : store.GetAllFeatures()) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) {
      // Folders are walked through but not visited themselves, so plain features inside them count
      // as well.
      if (feature.GetType() == KyFeature::Type::kPlain && !feature.IsDeleted()) visit(feature);
    });
  }
}

// A store gives each of its features an id of its own, so the ids are unique.
template <class Value>
void SortById(std::vector<std::pair<std::int64_t, Value>>& table) {
  std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

template <class Value>
std::optional<Value> FindById(const std::vector<std::pair<std::int64_t, Value>>& table, std::int64_t id) {
  // The table must be sorted by id. The search stops at the first id that is not smaller, which
  // may be a larger one: in 2, 5, 9 a search for 4 stops at 5, hence the second test.
  const auto found =
      std::lower_bound(table.begin(), table.end(), id,
                       [](const auto& entry, std::int64_t wanted) { return entry.first < wanted; });
  if (found == table.end() || found->first != id) return std::nullopt;
  return found->second;
}

}  // namespace

KyPipeGraph::KyPipeGraph(const KyFeatureStore& nodes, const KyFeatureStore& edges) {
  using namespace NetworkColumns;
  std::vector<Node> found;
  found.reserve(nodes.GetAllFeatures().size());
  EachFeature(nodes, [&](const KyFeature& node) { found.push_back({node.GetID(), IsValve(node)}); });
  // The graph is made with all its vertices, numbered from 0, so a vertex is also the index of its
  // node in found.
  flow_ = Flow(found.size());
  nodes_.reserve(found.size());
  for (Vertex vertex = 0; vertex < found.size(); ++vertex) {
    flow_[vertex] = found[vertex];
    nodes_.emplace_back(found[vertex].id, vertex);
  }
  // This must come before the edges are read, since FindNode searches nodes_ by halves.
  SortById(nodes_);

  edges_.reserve(edges.GetAllFeatures().size());
  EachFeature(edges, [&](const KyFeature& edge) {
    const std::optional<Vertex> from = FindNode(IdOf(edge, kFromNode).value_or(0));
    const std::optional<Vertex> to = FindNode(IdOf(edge, kToNode).value_or(0));
    if (!from || !to) return;
    const double cost = NumberOf(edge, kCost).value_or(0);
    // A missing direction counts as 1. An edge from node 3 to node 8 runs from 3 to 8 with
    // direction 1 or 0, and from 8 to 3 with -1.
    const Ends ends = NumberOf(edge, kDirection).value_or(1) < 0 ? Ends{*to, *from} : Ends{*from, *to};
    edges_.emplace_back(edge.GetID(), ends);
    // A missing, negative or infinite cost, or NaN, becomes 0, so walks can rely on finite costs
    // that are not negative.
    boost::add_edge(ends.upstream, ends.downstream,
                    Edge{edge.GetID(), std::isfinite(cost) && cost > 0 ? cost : 0}, flow_);
  });
  SortById(edges_);
}

const KyPipeGraph::Pipes& KyPipeGraph::GetPipes() const {
  if (pipes_) return *pipes_;
  // The same number of vertices is made as in the flow graph, so a vertex found by FindNode or
  // FindEdge is valid in both.
  pipes_.emplace(boost::num_vertices(flow_));
  for (const auto edge : boost::make_iterator_range(boost::edges(flow_))) {
    boost::add_edge(boost::source(edge, flow_), boost::target(edge, flow_), flow_[edge], *pipes_);
  }
  return *pipes_;
}

std::optional<KyPipeGraph::Vertex> KyPipeGraph::FindNode(std::int64_t id) const {
  return FindById(nodes_, id);
}

std::optional<KyPipeGraph::Ends> KyPipeGraph::FindEdge(std::int64_t id) const { return FindById(edges_, id); }

}  // namespace KyC
