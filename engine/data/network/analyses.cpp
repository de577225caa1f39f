/*
 * Answers three questions about a pipe graph: the cheapest way between two edges, what lies beyond
 * an edge, and which valves cut it off. The entry points look their edges up, choose the vertices
 * to start from, and hand them to Walk, a breadth-first search, or to Cheapest, a Dijkstra search.
 * Both searches leave their findings with a visitor, and vertices become node ids only at the end.
 * Vertices found in the pipes graph are looked up in the flow graph, so the two must number their
 * nodes alike.
 */
#include "engine/data/network/analyses.h"

#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/filtered_graph.hpp>
#include <boost/graph/reverse_graph.hpp>

#include <limits>

namespace KyC::PipeAnalyses {
namespace {

using Vertex = KyPipeGraph::Vertex;
using Ends = KyPipeGraph::Ends;

// What a walk met: the vertices in the order found, the edges it looked along, and the closed vertices that
// it stopped at.
struct Walked {
  std::vector<Vertex> found;
  std::vector<std::int64_t> edges;
  std::vector<Vertex> stopped;
};

template <class Graph>
class Recorder : public boost::default_bfs_visitor {
 public:
  using Edge = typename boost::graph_traits<Graph>::edge_descriptor;

  // Boost passes visitors by value, so the findings lie behind pointers: each copy writes to the
  // same lists, which must outlive the search.
  Recorder(const std::vector<char>& closed, Walked& walked, std::vector<char>& met)
      : closed_(&closed), walked_(&walked), met_(&met) {}

  void discover_vertex(Vertex vertex, const Graph&) const { walked_->found.push_back(vertex); }
  void examine_edge(const Edge& edge, const Graph& graph) const { walked_->edges.push_back(graph[edge].id); }
  // Closed vertices are black before the search begins, so an edge into one arrives here. An edge
  // into a vertex that is already finished does too, and Stop tells the two apart by the closed
  // marks.
  void black_target(const Edge& edge, const Graph& graph) const { Stop(boost::target(edge, graph)); }

  void Stop(Vertex vertex) const {
    // A closed vertex that several edges lead to is listed once, at the first of them.
    if (!(*closed_)[vertex] || (*met_)[vertex]) return;
    (*met_)[vertex] = 1;
    walked_->stopped.push_back(vertex);
  }

 private:
  const std::vector<char>* closed_;
  Walked* walked_;
  std::vector<char>* met_;
};

// Breadth first from the sources, never entering a closed vertex: those count as visited from the start.
template <class Graph>
Walked Walk(const Graph& graph, const std::vector<Vertex>& sources, std::vector<char> closed = {}) {
  const std::size_t count = boost::num_vertices(graph);
  // An empty list closes nothing: resizing fills it with zeros, one for each vertex.
  closed.resize(count);
  std::vector<boost::default_color_type> colors(count, boost::white_color);
  for (std::size_t vertex = 0; vertex < count; ++vertex) {
    if (closed[vertex]) colors[vertex] = boost::black_color;
  }
  Walked walked;
  std::vector<char> met(count);
  const Recorder<Graph> recorder(closed, walked, met);
  std::vector<Vertex> open;
  std::vector<char> queued(count);
  for (const Vertex source : sources) {
    // Boost enters its sources without looking at their colour, so a closed source has to be held
    // back here, and a repeated one would be found twice. A closed source still counts as a place
    // where the walk stopped.
    recorder.Stop(source);
    if (!closed[source] && !queued[source]) queued[source] = 1, open.push_back(source);
  }
  boost::queue<Vertex> queue;
  boost::breadth_first_visit(
      graph, open.begin(), open.end(), queue, recorder,
      boost::make_iterator_property_map(colors.begin(), get(boost::vertex_index, graph)));
  return walked;
}

std::vector<char> Marks(std::size_t count, const std::vector<Vertex>& vertices) {
  std::vector<char> marks(count);
  for (const Vertex vertex : vertices) marks[vertex] = 1;
  return marks;
}

template <class Graph>
struct LeavesOut {
  // A filtered graph in Boost needs a predicate that can be made without arguments, hence the
  // initial values.
  const Graph* graph = nullptr;
  std::int64_t first = 0;
  std::int64_t second = 0;

  bool operator()(const typename boost::graph_traits<Graph>::edge_descriptor& edge) const {
    const std::int64_t id = (*graph)[edge].id;
    return id != first && id != second;
  }
};

// Keeps for each vertex the edge that last lowered its distance, which is the final edge of the
// cheapest way there once the search ends. A previous vertex would not do, for two pipes may join
// the same pair of nodes.
template <class Graph>
class PathRecorder : public boost::default_dijkstra_visitor {
 public:
  using Edge = typename boost::graph_traits<Graph>::edge_descriptor;

  explicit PathRecorder(std::vector<std::optional<Edge>>& via) : via_(&via) {}

  template <class View>
  void edge_relaxed(const Edge& edge, const View& view) const {
    (*via_)[boost::target(edge, view)] = edge;
  }

 private:
  std::vector<std::optional<Edge>>* via_;
};

Vertex Other(const Ends& ends, Vertex vertex) {
  return vertex == ends.upstream ? ends.downstream : ends.upstream;
}

// Dijkstra from the starts over the graph without the two edges, to the nearest of the ends.
template <class Graph>
std::optional<Ids> Cheapest(const KyPipeGraph& network, const Graph& graph, std::int64_t fromId, Ends from,
                            std::vector<Vertex> starts, std::int64_t toId, Ends to, std::vector<Vertex> ends,
                            bool answerNodes) {
  using Edge = typename boost::graph_traits<Graph>::edge_descriptor;
  const std::size_t count = boost::num_vertices(graph);
  // Hiding both given edges keeps the way between them from running through either. Their own
  // costs are missing from the distances, but they would add the same amount to each way, so the
  // choice does not change.
  const boost::filtered_graph<Graph, LeavesOut<Graph>> view(graph, LeavesOut<Graph>{&graph, fromId, toId});
  const double unreached = std::numeric_limits<double>::infinity();
  std::vector<double> distance(count, unreached);
  std::vector<std::optional<Edge>> via(count);
  const auto index = get(boost::vertex_index, graph);
  // Costs must not be negative. The starts have distance 0 and an edge is noted only when it makes
  // a distance strictly smaller, so no start gets an entry in `via`, and that is what ends the
  // loop below.
  boost::dijkstra_shortest_paths(view, starts.begin(), starts.end(), boost::dummy_property_map(),
                                 boost::make_iterator_property_map(distance.begin(), index),
                                 get(&KyPipeGraph::Edge::cost, graph), index, std::less<double>(),
                                 std::plus<double>(), unreached, 0.0, PathRecorder<Graph>(via));

  // When two ends are equally near, the first in the list wins.
  const auto entry = std::min_element(ends.begin(), ends.end(),
                                      [&](Vertex a, Vertex b) { return distance[a] < distance[b]; });
  if (distance[*entry] == unreached) return std::nullopt;
  // The way is gathered backwards and then turned round. With pipes 1 (A to B), 2 (B to C) and 3
  // (C to D), going from 1 to 3 enters at C: the edges are gathered as 3, 2, 1 and the vertices as
  // C, B. If the two edges touch, the loop does not run and only those two are listed.
  std::vector<Vertex> vertices{*entry};
  Ids edges{toId};
  for (Vertex at = *entry; via[at]; at = boost::source(*via[at], graph)) {
    edges.push_back(graph[*via[at]].id);
    vertices.push_back(boost::source(*via[at], graph));
  }
  edges.push_back(fromId);
  std::reverse(edges.begin(), edges.end());
  std::reverse(vertices.begin(), vertices.end());
  if (!answerNodes) return edges;

  // The vertices so far run between the two edges only, so the far end of each is added: B, C
  // becomes A, B, C, D.
  vertices.insert(vertices.begin(), Other(from, vertices.front()));
  vertices.push_back(Other(to, *entry));
  Ids nodes;
  for (const Vertex vertex : vertices) nodes.push_back(network.GetFlow()[vertex].id);
  return nodes;
}

Ids NodeIds(const KyPipeGraph& graph, const std::vector<Vertex>& vertices) {
  Ids ids;
  ids.reserve(vertices.size());
  for (const Vertex vertex : vertices) ids.push_back(graph.GetFlow()[vertex].id);
  return ids;
}

// The nodes that some source fed before the stretch and its valves were shut, and none feeds now: open
// valves among them, for they run dry too.
Ids CutOff(const KyPipeGraph& graph, const std::vector<char>& shut) {
  const KyPipeGraph::Flow& flow = graph.GetFlow();
  std::vector<Vertex> sources;
  for (const Vertex vertex : boost::make_iterator_range(boost::vertices(flow))) {
    // A ring that no such node feeds is not met by the first walk, so its nodes never count as
    // lost.
    if (boost::in_degree(vertex, flow) == 0) sources.push_back(vertex);
  }
  const Walked before = Walk(flow, sources);
  // Only the shut vertices stop this walk; other valves let it through. A source that is itself
  // shut feeds nothing.
  const std::vector<char> fedNow = Marks(shut.size(), Walk(flow, sources, shut).found);
  std::vector<Vertex> lost;
  for (const Vertex vertex : before.found) {
    if (!shut[vertex] && !fedNow[vertex]) lost.push_back(vertex);
  }
  return NodeIds(graph, lost);
}

}  // namespace

std::optional<Ids> Connexity(const KyPipeGraph& graph, std::int64_t fromEdge, std::int64_t toEdge,
                             bool followFlow, bool answerNodes) {
  const std::optional<Ends> from = graph.FindEdge(fromEdge);
  const std::optional<Ends> to = graph.FindEdge(toEdge);
  if (!from || !to) return std::nullopt;
  // Cheapest would list this edge twice, once as the start and once as the goal.
  if (fromEdge == toEdge) {
    if (!answerNodes) return Ids{fromEdge};
    return NodeIds(graph, {from->upstream, from->downstream});
  }
  if (followFlow) {
    // Along the flow, the way can only leave by the downstream end and arrive at the upstream one;
    // otherwise either end will do.
    return Cheapest(graph, graph.GetFlow(), fromEdge, *from, {from->downstream}, toEdge, *to, {to->upstream},
                    answerNodes);
  }
  return Cheapest(graph, graph.GetPipes(), fromEdge, *from, {from->upstream, from->downstream}, toEdge, *to,
                  {to->upstream, to->downstream}, answerNodes);
}

Ids Trace(const KyPipeGraph& graph, std::int64_t edge, bool upstream, bool includeStart, bool answerNodes) {
  const std::optional<Ends> ends = graph.FindEdge(edge);
  // An unknown edge gives an empty list, the same as an edge with nothing beyond it.
  if (!ends) return {};
  const Walked walked = upstream ? Walk(boost::make_reverse_graph(graph.GetFlow()), {ends->upstream})
                                 : Walk(graph.GetFlow(), {ends->downstream});
  Ids answer;
  if (answerNodes) {
    if (includeStart) {
      answer.push_back(graph.GetFlow()[ends->upstream].id);
      if (ends->downstream != ends->upstream) answer.push_back(graph.GetFlow()[ends->downstream].id);
    }
    for (const Vertex vertex : walked.found) {
      if (vertex != ends->upstream && vertex != ends->downstream)
        answer.push_back(graph.GetFlow()[vertex].id);
    }
  } else {
    if (includeStart) answer.push_back(edge);
    // A ring leads the walk back to its own edge. In A to B to C to A, tracing down from A to B
    // looks along all three edges, and the first is dropped here so that `includeStart` alone
    // decides whether it is listed.
    std::copy_if(walked.edges.begin(), walked.edges.end(), std::back_inserter(answer),
                 [&](std::int64_t id) { return id != edge; });
  }
  return answer;
}

Isolation CloseValves(const KyPipeGraph& graph, std::int64_t edge, bool upstreamOnly, bool includeCutOff) {
  const std::optional<Ends> ends = graph.FindEdge(edge);
  if (!ends) return {};
  const KyPipeGraph::Flow& flow = graph.GetFlow();
  std::vector<char> valves(boost::num_vertices(flow));
  for (const Vertex vertex : boost::make_iterator_range(boost::vertices(flow)))
    valves[vertex] = flow[vertex].valve;

  // An end that is a valve itself is not walked from: it goes to the valves, not to the nodes.
  const std::vector<Vertex> starts{ends->upstream, ends->downstream};
  const Walked stretch = upstreamOnly ? Walk(boost::make_reverse_graph(flow), starts, valves)
                                      : Walk(graph.GetPipes(), starts, valves);
  Isolation isolation{NodeIds(graph, stretch.found), NodeIds(graph, stretch.stopped)};
  // Take S to V to A to B to W to C with valves V and W, and shut the edge from A to B. The
  // stretch is A, B and the valves are V, W; C then loses its source and joins the nodes. With
  // `upstreamOnly` only V is shut, so W joins the nodes as well.
  if (includeCutOff) {
    std::vector<char> shut = Marks(valves.size(), stretch.found);
    for (const Vertex valve : stretch.stopped) shut[valve] = 1;
    const Ids lost = CutOff(graph, shut);
    isolation.nodes.insert(isolation.nodes.end(), lost.begin(), lost.end());
  }
  return isolation;
}

}  // namespace KyC::PipeAnalyses
