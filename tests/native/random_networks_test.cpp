// Networks made from random pipes, with loops, rings, reversed flow, tees and valves, checked against plain
// walks over their tables: generation against the pipes it came from, the cheapest way against
// Bellman-Ford, traces against a fixpoint, and shut valves against a flood fill.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "engine/common/geodesy.h"
#include "engine/data/network/segment_index.h"
#include "engine/data/network/snapping.h"
#include "tests/native/pipe_fixture.h"

namespace {

using namespace KyC;
using Ids = PipeAnalyses::Ids;
using IdSet = std::set<std::int64_t>;
namespace Columns = NetworkColumns;

// Each seed lays random pipes, has the layout build nodes and edges from them, and turns some
// nodes into valves. The finished tables are then read twice: into a Plain, which answers by
// repeated passes over all edges, and into the KyPipeGraph that PipeAnalyses walks. For randomly
// picked edges the two must agree on costs, edges, nodes and valves. Plain copies what it needs
// when it is made, so a later change to the tables would not reach it.
constexpr double kTolerance = 1;
constexpr int kGrid = 6;
constexpr double kSpacing = 10;

// Pipes between the places of a grid, some with a bend, some ending on another pipe, some with their flow
// reversed, some priced.
struct RandomPipes : PipeLayout {
  // The standard fixes the numbers mt19937 gives but not what the distributions make of them, so a
  // seed names the same network only under one standard library. Adding or reordering a draw
  // changes the networks too.
  explicit RandomPipes(unsigned seed) : random(seed) {
    const int count = Uniform(1, 60);
    for (int pipe = 0; pipe < count; ++pipe) {
      std::vector<KyPoint3d> places{GridPlace()};
      if (Chance(0.3)) places.push_back(At(Uniform(-5, 55) + 0.5, Uniform(-5, 55) + 0.25));
      places.push_back(EndPlace(places.front()));
      std::vector<KyField> fields;
      if (Chance(0.7)) fields.push_back({"dir", std::int64_t{Chance(0.3) ? -1 : 1}});
      if (Chance(0.5)) fields.push_back({"price", static_cast<double>(Uniform(1, 10))});
      // Stored only after the end was chosen, so a pipe never ends in a tee on itself.
      paths.push_back(places);
      Lay(places, "p" + std::to_string(pipe), fields);
    }
    Build({.horizontalTolerance = kTolerance,
           .verticalTolerance = kTolerance,
           .directionField = "dir",
           .costField = "price",
           .splitAtTees = true});
    // Valves are picked among the nodes that Build makes from the pipes, so this has to come last.
    for (const auto& node : nodes.GetAllFeatures()) {
      if (Chance(0.25)) MakeValve(node->GetID());
    }
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
  KyPoint3d GridPlace() { return At(Uniform(0, kGrid - 1) * kSpacing, Uniform(0, kGrid - 1) * kSpacing); }

  // A place of the grid, the start again for a ring, or a place on an earlier pipe for a tee.
  KyPoint3d EndPlace(const KyPoint3d& start) {
    if (Chance(0.05)) return start;
    if (!paths.empty() && Chance(0.2)) {
      const std::vector<KyPoint3d>& other =
          paths[static_cast<std::size_t>(Uniform(0, int(paths.size()) - 1))];
      // A ring is passed over, since without a bend its first two points coincide, and the grid
      // gives the end instead. On a straight pipe 10 long the tee lands 3.7 from one end and 6.3
      // from the other, both beyond kTolerance.
      if (other.front() != other.back()) return KyMath::PlaceBetween(other[0], other[1], 0.37);
    }
    return GridPlace();
  }

  std::mt19937 random;
  std::vector<std::vector<KyPoint3d>> paths;
};

// The ends are named by the flow, which runs from up to down, not by how the pipe was laid.
struct PlainEdge {
  std::int64_t id, up, down;
  double cost;
};

// The network read straight from its tables.
struct Plain {
  explicit Plain(const PipeLayout& layout) {
    for (const auto& node : layout.nodes.GetAllFeatures()) {
      nodes.insert(node->GetID());
      if (Columns::IsValve(*node)) valves.insert(node->GetID());
    }
    for (const auto& edge : layout.edges.GetAllFeatures()) {
      std::int64_t from = Columns::IdOf(*edge, Columns::kFromNode).value();
      std::int64_t to = Columns::IdOf(*edge, Columns::kToNode).value();
      // An edge stored from node 3 to node 8 with direction -1 gets up 8 and down 3, so the walks
      // need not look at directions again.
      if (Columns::NumberOf(*edge, Columns::kDirection) < 0) std::swap(from, to);
      edges.push_back({edge->GetID(), from, to, Columns::NumberOf(*edge, Columns::kCost).value()});
      byId[edge->GetID()] = edges.back();
    }
  }

  // Bellman-Ford from the start edge's far end (or either end) to the end edge, both their costs included.
  std::optional<double> Cheapest(std::int64_t from, std::int64_t to, bool followFlow) const {
    const PlainEdge start = byId.at(from);
    const PlainEdge end = byId.at(to);
    // The sum at the end would count a single edge twice.
    if (from == to) return start.cost;
    std::map<std::int64_t, double> distance;
    const auto at = [&](std::int64_t node) {
      // Looks before it reads, since the map's operator[] would add an unknown node at distance 0.
      return distance.contains(node) ? distance[node] : std::numeric_limits<double>::infinity();
    };
    distance[start.down] = 0;
    if (!followFlow) distance[start.up] = 0;
    const auto relax = [&](std::int64_t near, std::int64_t far, double cost) {
      // An unreached near end is at infinity, and infinity is not less than infinity, so it passes
      // nothing on. With near at 3, a cost of 4 and far at 9, far drops to 7.
      if (!(at(near) + cost < at(far))) return false;
      distance[far] = at(near) + cost;
      return true;
    };
    bool relaxed = true;
    // With no negative costs a cheapest route need not pass a node twice, so as many rounds as
    // nodes are enough. A round that changes nothing ends the search sooner.
    for (std::size_t round = 0; round < nodes.size() && relaxed; ++round) {
      relaxed = false;
      for (const PlainEdge& edge : edges) {
        if (edge.id == from || edge.id == to) continue;
        // With |= relax runs even when relaxed is already true; a short-circuiting || would skip
        // edges.
        relaxed |= relax(edge.up, edge.down, edge.cost);
        if (!followFlow) relaxed |= relax(edge.down, edge.up, edge.cost);
      }
    }
    // Along the flow, the end edge can be entered only at its upstream end. A start cost of 5, 3
    // between and an end cost of 2 give 10; edges that meet at a node have 0 between.
    const double best = followFlow ? at(end.up) : std::min(at(end.up), at(end.down));
    if (std::isinf(best)) return std::nullopt;
    return start.cost + best + end.cost;
  }

  // Grows the set by the far ends of edges that leave it, until it grows no more.
  IdSet Reach(IdSet reached, bool upstream, const IdSet& closed, IdSet* edgesMet = nullptr) const {
    for (bool grew = true; grew;) {
      grew = false;
      for (const PlainEdge& edge : edges) {
        const std::int64_t near = upstream ? edge.down : edge.up;
        const std::int64_t far = upstream ? edge.up : edge.down;
        if (!reached.contains(near)) continue;
        if (edgesMet) edgesMet->insert(edge.id);
        // A closed node stops the walk, though the edge that leads to it has been recorded above.
        // The set passed in is not checked against closed, so callers must keep the two apart.
        if (!closed.contains(far)) grew |= reached.insert(far).second;
      }
    }
    return reached;
  }

  // Gives edges first, then nodes. With edge a from 1 to 2, b from 2 to 3 and c from 3 to 4,
  // downstream of a lie b and c and the nodes 3 and 4; includeStart adds a and the nodes 1 and 2.
  std::pair<IdSet, IdSet> Trace(std::int64_t id, bool upstream, bool includeStart) const {
    const PlainEdge start = byId.at(id);
    IdSet met;
    IdSet reached = Reach({upstream ? start.up : start.down}, upstream, {}, &met);
    // On a loop the walk comes back over the start edge and to both its ends, so all three are
    // taken out however they were reached.
    met.erase(id);
    reached.erase(start.up);
    reached.erase(start.down);
    if (includeStart) met.insert(id), reached.insert(start.up), reached.insert(start.down);
    return {met, reached};
  }

  std::pair<IdSet, IdSet> CloseValves(std::int64_t id, bool upstreamOnly, bool includeCutOff) const {
    const PlainEdge start = byId.at(id);
    IdSet stretch;
    IdSet shut;
    // A valve at an end of the edge is shut at once and the stretch does not grow through it. With
    // valves at both ends nothing grows.
    for (const std::int64_t end : {start.up, start.down}) (valves.contains(end) ? shut : stretch).insert(end);
    GrowToValves(stretch, shut, upstreamOnly);
    if (includeCutOff) AddCutOff(stretch, shut);
    return {stretch, shut};
  }

  // Grows the stretch along the edges, against the flow only if told so, up to the valves, which go in
  // `shut`.
  void GrowToValves(IdSet& stretch, IdSet& shut, bool upstreamOnly) const {
    for (bool grew = true; grew;) {
      grew = false;
      for (const PlainEdge& edge : edges) {
        for (const auto& [near, far] : {std::pair{edge.down, edge.up}, std::pair{edge.up, edge.down}}) {
          if (upstreamOnly && near == edge.up) continue;
          if (!stretch.contains(near)) continue;
          grew |= (valves.contains(far) ? shut : stretch).insert(far).second;
        }
      }
    }
  }

  // Adds the nodes that the sources fed before the stretch and its valves were shut, and feed no longer.
  void AddCutOff(IdSet& stretch, const IdSet& shut) const {
    IdSet sources = nodes;
    // What remains has no edge flowing into it. A ring whose flow goes round has no such node, so
    // if nothing else feeds it, its nodes are not counted as cut off.
    for (const PlainEdge& edge : edges) sources.erase(edge.down);
    const IdSet before = Reach(sources, false, {});
    IdSet removed = stretch;
    removed.insert(shut.begin(), shut.end());
    IdSet open;
    std::set_difference(sources.begin(), sources.end(), removed.begin(), removed.end(),
                        std::inserter(open, open.end()));
    const IdSet now = Reach(open, false, removed);
    // On a line flowing from 1 to 5, with 1 and 2 in the stretch and valve 3 shut, source 1 is
    // gone and 4 and 5 are added. Had a source 6 also flowed into 4, both would still be fed and
    // stay out.
    for (const std::int64_t node : before) {
      if (!now.contains(node) && !removed.contains(node)) stretch.insert(node);
    }
  }

  IdSet nodes;
  IdSet valves;
  std::vector<PlainEdge> edges;
  std::map<std::int64_t, PlainEdge> byId;
};

IdSet AsSet(const Ids& ids) {
  IdSet set(ids.begin(), ids.end());
  // The set swallows repeats, so only the sizes can show them.
  EXPECT_EQ(set.size(), ids.size()) << "an id is given twice";
  return set;
}

KyPoint3d PlaceOf(const KyFeature& node) {
  return static_cast<const KyGeoPoint3D&>(*node.GetGeometry()).GetPosition();
}

const KyPath& PathOf(const KyFeature& edge) {
  return static_cast<const KyGeoPolyline3D&>(*edge.GetGeometry()).GetParts().at(0);
}

double Apart(const KyPoint3d& a, const KyPoint3d& b) {
  return glm::distance(GroundPosition(a), GroundPosition(b));
}

// The nearest a path comes to a place, unless that is at one of the path's ends.
std::optional<double> InnerDistance(const KyPath& path, const KyPoint3d& place) {
  const KyVec3d at = GroundPosition(place);
  std::optional<double> nearest;
  for (std::size_t index = 0; index + 1 < path.size(); ++index) {
    const KyVec3d from = GroundPosition(path[index]);
    const KyVec3d to = GroundPosition(path[index + 1]);
    const KyVec3d foot = from + (to - from) * ShareAlong(from, to, at);
    // A place whose nearest point is the path's own end belongs to that end and need not split the
    // pipe. If that holds for every segment, the result is empty.
    if (glm::distance(foot, GroundPosition(path.front())) < 1e-3) continue;
    if (glm::distance(foot, GroundPosition(path.back())) < 1e-3) continue;
    nearest = std::min(nearest.value_or(INFINITY), glm::distance(foot, at));
  }
  return nearest;
}

void ExpectMadeFrom(const RandomPipes& network) {
  std::map<std::int64_t, KyPoint3d> places;
  for (const auto& node : network.nodes.GetAllFeatures()) places[node->GetID()] = PlaceOf(*node);
  // No two nodes are within reach of each other: snapping made each only where none was.
  for (auto a = places.begin(); a != places.end(); ++a) {
    for (auto b = std::next(a); b != places.end(); ++b) EXPECT_GT(Apart(a->second, b->second), kTolerance);
  }
  std::map<std::string, std::vector<const KyFeature*>> pieces;
  for (const auto& edge : network.edges.GetAllFeatures()) {
    const KyPath& path = PathOf(*edge);
    EXPECT_LE(Apart(path.front(), places.at(Columns::IdOf(*edge, Columns::kFromNode).value())), kTolerance);
    EXPECT_LE(Apart(path.back(), places.at(Columns::IdOf(*edge, Columns::kToNode).value())), kTolerance);
    // Pieces carry the name of their pipe, and RandomPipes gives each pipe its own, so the name
    // ties them together.
    pieces[edge->GetName().Bytes()].push_back(edge.get());
  }
  for (const auto& pipe : network.pipes.GetAllFeatures()) {
    const KyPath& path = PathOf(*pipe);
    const std::vector<const KyFeature*>& cut = pieces[pipe->GetName().Bytes()];
    if (cut.empty()) continue;  // its ends met
    double length = 0;
    double cost = 0;
    IdSet ends;
    for (const KyFeature* piece : cut) {
      length += LengthOf(PathOf(*piece));
      cost += Columns::NumberOf(*piece, Columns::kCost).value();
      ends.insert(Columns::IdOf(*piece, Columns::kFromNode).value());
      ends.insert(Columns::IdOf(*piece, Columns::kToNode).value());
    }
    EXPECT_NEAR(length, LengthOf(path), 1e-3);
    // A pipe priced 6 and cut in two must have pieces that share the 6, not 6 each. An unpriced
    // pipe costs its length.
    EXPECT_NEAR(cost, Columns::NumberOf(*pipe, "price").value_or(LengthOf(path)), 1e-3);
    // Every node that lies on the pipe, but not at its ends, split it.
    for (const auto& [id, place] : places) {
      const std::optional<double> distance = InnerDistance(path, place);
      // The margin leaves out places so near the tolerance that rounding could decide either way.
      if (distance && *distance <= kTolerance - 1e-6)
        EXPECT_TRUE(ends.contains(id)) << pipe->GetName().Bytes();
    }
  }
}

void ExpectConnexity(const KyPipeGraph& graph, const Plain& plain, std::int64_t from, std::int64_t to,
                     bool followFlow) {
  const std::optional<double> cheapest = plain.Cheapest(from, to, followFlow);
  const std::optional<Ids> edges = PipeAnalyses::Connexity(graph, from, to, followFlow, false);
  const std::optional<Ids> nodes = PipeAnalyses::Connexity(graph, from, to, followFlow, true);
  ASSERT_EQ(edges.has_value(), cheapest.has_value());
  ASSERT_EQ(nodes.has_value(), cheapest.has_value());
  if (!edges) return;
  // Three edges in a row join four nodes. The loop reads node step + 1, so a wrong count has to
  // stop here.
  ASSERT_EQ(nodes->size(), edges->size() + 1);
  EXPECT_EQ(edges->front(), from);
  EXPECT_EQ(edges->back(), to);
  double cost = 0;
  for (std::size_t step = 0; step < edges->size(); ++step) {
    const PlainEdge& edge = plain.byId.at((*edges)[step]);
    const std::pair joins{(*nodes)[step], (*nodes)[step + 1]};
    const bool along = joins == std::pair{edge.up, edge.down};
    EXPECT_TRUE(along || (!followFlow && joins == std::pair{edge.down, edge.up})) << "step " << step;
    cost += edge.cost;
  }
  // Costs are compared and not the edges, since different routes may be equally cheap.
  EXPECT_NEAR(cost, *cheapest, 1e-6 * (1 + *cheapest));
}

TEST(RandomPipeNetworks, AgreeWithPlainWalks) {
  for (unsigned seed = 0; seed < 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const RandomPipes network(seed);
    ExpectMadeFrom(network);
    const Plain plain(network);
    const KyPipeGraph graph = network.Graph();
    // Without edges, anyEdge would take a remainder by zero.
    if (plain.edges.empty()) continue;
    std::mt19937 pick(seed);
    const auto anyEdge = [&] { return plain.edges[pick() % plain.edges.size()].id; };
    for (int round = 0; round < 4; ++round) {
      const std::int64_t edge = anyEdge();
      // The second edge is drawn anew for each setting and may be the first one again, which tests
      // the one-edge route.
      for (const bool followFlow : {false, true}) ExpectConnexity(graph, plain, edge, anyEdge(), followFlow);
      for (const bool upstream : {false, true}) {
        for (const bool includeStart : {false, true}) {
          const auto [edges, nodes] = plain.Trace(edge, upstream, includeStart);
          EXPECT_EQ(AsSet(PipeAnalyses::Trace(graph, edge, upstream, includeStart, false)), edges);
          EXPECT_EQ(AsSet(PipeAnalyses::Trace(graph, edge, upstream, includeStart, true)), nodes);
        }
      }
      for (const bool upstreamOnly : {false, true}) {
        for (const bool cutOff : {false, true}) {
          const auto [nodes, valves] = plain.CloseValves(edge, upstreamOnly, cutOff);
          const PipeAnalyses::Isolation isolation =
              PipeAnalyses::CloseValves(graph, edge, upstreamOnly, cutOff);
          EXPECT_EQ(AsSet(isolation.nodes), nodes);
          EXPECT_EQ(AsSet(isolation.valves), valves);
        }
      }
    }
  }
}

}  // namespace
