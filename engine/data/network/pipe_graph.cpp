#include "engine/data/network/pipe_graph.h"

#include "engine/data/network/network_columns.h"

namespace KyC {
namespace {

void EachFeature(const KyFeatureStore& store, const std::function<void(const KyFeature&)>& visit) {
  for (const KyRef<KyFeature>& top : store.GetAllFeatures()) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) {
      if (feature.GetType() == KyFeature::Type::kPlain && !feature.IsDeleted()) visit(feature);
    });
  }
}

}  // namespace

KyPipeGraph::KyPipeGraph(const KyFeatureStore& nodes, const KyFeatureStore& edges) {
  using namespace NetworkColumns;
  EachFeature(nodes, [&](const KyFeature& node) {
    const Vertex vertex = boost::add_vertex({node.GetID(), IsValve(node)}, flow_);
    boost::add_vertex(pipes_);
    nodes_.emplace(node.GetID(), vertex);
  });
  EachFeature(edges, [&](const KyFeature& edge) {
    const std::optional<Vertex> from = FindNode(IdOf(edge, kFromNode).value_or(0));
    const std::optional<Vertex> to = FindNode(IdOf(edge, kToNode).value_or(0));
    if (!from || !to) return;
    const double cost = NumberOf(edge, kCost).value_or(0);
    const Edge properties{edge.GetID(), std::isfinite(cost) && cost > 0 ? cost : 0};
    const Ends ends = NumberOf(edge, kDirection).value_or(1) < 0 ? Ends{*to, *from} : Ends{*from, *to};
    if (!edges_.emplace(edge.GetID(), ends).second) return;
    boost::add_edge(ends.upstream, ends.downstream, properties, flow_);
    boost::add_edge(ends.upstream, ends.downstream, properties, pipes_);
  });
}

std::optional<KyPipeGraph::Vertex> KyPipeGraph::FindNode(std::int64_t id) const {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return std::nullopt;
  return found->second;
}

std::optional<KyPipeGraph::Ends> KyPipeGraph::FindEdge(std::int64_t id) const {
  const auto found = edges_.find(id);
  if (found == edges_.end()) return std::nullopt;
  return found->second;
}

}  // namespace KyC
