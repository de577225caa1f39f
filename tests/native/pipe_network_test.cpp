// Pipe networks: how they are made from pipes, and what the analyses answer on small ones.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/native/pipe_fixture.h"

namespace {

using namespace KyC;
using Ids = PipeAnalyses::Ids;

KyNetworkSettings Tolerance(double metres) {
  return {.horizontalTolerance = metres, .verticalTolerance = metres};
}

const KyFeature& Edge(const PipeLayout& layout, std::int64_t id) { return *layout.edges.GetFeatureByID(id); }

double CostOf(const PipeLayout& layout, std::int64_t edge) {
  // A missing or non-numeric cost throws here and fails the test instead of passing for 0.
  return NetworkColumns::NumberOf(Edge(layout, edge), NetworkColumns::kCost).value();
}

// The end of b is 0.4 m from a's node and joins it. The start of c is 0.4 m from b's end but 0.8 m
// from that node, beyond the 0.5 m allowed. If the node moved to the end that joined it, c would
// be caught too and a chain of short gaps would melt into one node.
TEST(PipeNetworkGeneration, EndsJoinTheNearestNodeWithoutDriftingAlongAChain) {
  PipeLayout layout;
  layout.Lay({PipeLayout::At(-10, 0), PipeLayout::At(0, 0)}, "a");
  layout.Lay({PipeLayout::At(0.4, 0), PipeLayout::At(0.4, 10)}, "b");
  // Within reach of b's end, but not of the node that a's end made.
  layout.Lay({PipeLayout::At(0.8, 0), PipeLayout::At(10, 0)}, "c");
  layout.Build(Tolerance(0.5));

  // Six ends with one pair joined make five nodes.
  EXPECT_EQ(layout.nodes.GetAllFeatures().size(), 5u);
  const auto ends = [&](const char* pipe) {
    const KyFeature& edge = Edge(layout, layout.EdgeOf(pipe));
    return std::pair{NetworkColumns::IdOf(edge, NetworkColumns::kFromNode).value(),
                     NetworkColumns::IdOf(edge, NetworkColumns::kToNode).value()};
  };
  EXPECT_EQ(ends("a").second, ends("b").first);
  EXPECT_NE(ends("c").first, ends("a").second);
}

// The two ends at 10 m east are 3 m apart in height. A tolerance of 1 keeps them as two nodes,
// four in all; an infinite one ignores height and joins them, which leaves three.
TEST(PipeNetworkGeneration, HeightsPartEndsUnlessIgnored) {
  for (const double vertical : {1.0, std::numeric_limits<double>::infinity()}) {
    PipeLayout layout;
    layout.Lay({PipeLayout::At(0, 0, 0), PipeLayout::At(10, 0, 0)});
    layout.Lay({PipeLayout::At(10, 0, 3), PipeLayout::At(20, 0, 3)});
    layout.Build({.horizontalTolerance = 0.5, .verticalTolerance = vertical});
    EXPECT_EQ(layout.nodes.GetAllFeatures().size(), std::isinf(vertical) ? 3u : 4u) << vertical;
  }
}

TEST(PipeNetworkGeneration, SplitsAPipeWhereAnotherEndsOnItButNotWhereTheyCross) {
  for (const bool split : {false, true}) {
    PipeLayout layout;
    layout.Lay({PipeLayout::At(0, 0), PipeLayout::At(20, 0)}, "main", {{"c", 8.0}});
    // Its end stops 0.3 m short of the main pipe, within the tolerance. The crossing pipe passes
    // over the main one, but its ends are 5 m away, so it splits nothing.
    layout.Lay({PipeLayout::At(15, 10), PipeLayout::At(15, 0.3)}, "tee");
    layout.Lay({PipeLayout::At(5, -5), PipeLayout::At(5, 5)}, "crossing");
    KyNetworkSettings settings = Tolerance(0.5);
    settings.splitAtTees = split;
    settings.costField = "c";
    layout.Build(settings);

    const Ids main = layout.EdgesOf("main");
    // Stops the test here on a wrong count, before main[1] is read.
    ASSERT_EQ(main.size(), split ? 2u : 1u);
    EXPECT_EQ(layout.EdgesOf("crossing").size(), 1u);
    if (!split) continue;
    // The cost is shared by length, and the pieces meet the tee at its node.
    EXPECT_NEAR(CostOf(layout, main[0]), 6, 1e-6);
    EXPECT_NEAR(CostOf(layout, main[1]), 2, 1e-6);
    const std::int64_t teeEnd = NetworkColumns::IdOf(Edge(layout, layout.EdgeOf("tee")), "to_node").value();
    EXPECT_EQ(NetworkColumns::IdOf(Edge(layout, main[0]), "to_node"), teeEnd);
    EXPECT_EQ(NetworkColumns::IdOf(Edge(layout, main[1]), "from_node"), teeEnd);
    // The drawn line has to end at the cut as well, not only the node ids.
    const auto& first = static_cast<const KyGeoPolyline3D&>(*Edge(layout, main[0]).GetGeometry());
    EXPECT_NEAR(first.GetParts()[0].back().x, PipeLayout::At(15, 0).x, 1e-9);
  }
}

TEST(PipeNetworkGeneration, LeavesOutAPipeWhoseEndsMeetAndSaysHowMany) {
  PipeLayout layout;
  // Its ends are 0.2 m apart and would share one node, so the edge would run from a node to
  // itself. The pipe is longer than the tolerance, so its length alone does not give this away.
  layout.Lay({PipeLayout::At(0, 0), PipeLayout::At(5, 5), PipeLayout::At(0.2, 0)}, "loop");
  layout.Lay({PipeLayout::At(0, 0), PipeLayout::At(0, -10)}, "line");
  // The message goes to the error stream while the network is built, so capturing has to begin
  // before Build.
  testing::internal::CaptureStderr();
  layout.Build(Tolerance(0.5));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("1 pipes were left out"), std::string::npos);
  EXPECT_TRUE(layout.EdgesOf("loop").empty());
  // Both belong to the line; the loop adds no node of its own.
  EXPECT_EQ(layout.nodes.GetAllFeatures().size(), 2u);
}

TEST(PipeNetworkGeneration, TakesCostAndDirectionFromFieldsAndCopiesTheRest) {
  PipeLayout layout;
  // The pipe has a text field named cost already, which must give way to the network's own cost
  // column.
  layout.Lay(
      {PipeLayout::At(0, 0), PipeLayout::At(100, 0)}, "p",
      {{"flow", std::int64_t{-2}}, {"price", 12.5}, {"cost", std::string("theirs")}, {"owner", "city"}});
  layout.Lay({PipeLayout::At(100, 0), PipeLayout::At(100, 50)}, "q", {{"price", "free"}});
  KyNetworkSettings settings = Tolerance(0.1);
  settings.directionField = "flow";
  settings.costField = "price";
  settings.copyFields = true;
  layout.Build(settings);

  const KyFeature& p = Edge(layout, layout.EdgeOf("p"));
  // Only the sign of the flow counts: -2 becomes -1.
  EXPECT_EQ(NetworkColumns::NumberOf(p, "direction"), -1);
  EXPECT_EQ(NetworkColumns::NumberOf(p, "cost"), 12.5);
  EXPECT_EQ(NetworkColumns::NumberOf(p, "flow"), -2);
  // Copied are flow, price and owner; the network's own are cost, direction, from_node and
  // to_node.
  EXPECT_EQ(p.GetFields().size(), 7u);
  // A cost that is no number gives way to the length.
  EXPECT_NEAR(CostOf(layout, layout.EdgeOf("q")), 50, 0.5);
  // Pipe q has no flow field at all, so it runs the way it was laid.
  EXPECT_EQ(NetworkColumns::NumberOf(Edge(layout, layout.EdgeOf("q")), "direction"), 1);

  const KyPipeGraph graph = layout.Graph();
  // The flow in p is reversed, so its upstream node is the one where the pipe was laid to end. The
  // upstream member is an index into GetFlow, not a node id, hence the lookup before the id is
  // compared.
  EXPECT_EQ(graph.GetFlow()[graph.FindEdge(layout.EdgeOf("p"))->upstream].id, layout.NodeAt(100, 0));
}

TEST(PipeNetworkGeneration, RefusesSettingsThatMakeNoSense) {
  const std::vector<KyFieldAttr> fields{{"flow", 0, 1}};
  // The check gives something that counts as true when it objects, so false means accepted.
  EXPECT_FALSE(CheckNetworkSettings({.directionField = "flow"}, fields));
  // NaN has a case of its own because it is not less than 0, so a plain test for negative numbers
  // would let it through. The name flows must not match the field flow.
  const std::vector<KyNetworkSettings> refused{{.horizontalTolerance = -1},
                                               {.horizontalTolerance = NAN},
                                               {.verticalTolerance = -0.5},
                                               {.directionField = "missing"},
                                               {.costField = "flows"}};
  for (const KyNetworkSettings& settings : refused) EXPECT_TRUE(CheckNetworkSettings(settings, fields));
}

// A ring fed at its south west corner, with a branch off its north east corner. The south side has a valve
// halfway and one at its end, and the north west corner has one. Flow runs east and north from the feed; the
// way round by the west is the longer.
struct Ring : PipeLayout {
  // No cost field is set, so cost is length. From the south west to the north east corner it is 50
  // + 50 + 60 = 160 by the south and about 72 + 100 = 172 by the west. The bend in the west pipe
  // makes that difference: laid straight, both ways would cost 160. The order of a pipe's places
  // sets its flow, so turning one round changes the answers below.
  Ring() {
    Lay({At(-50, 0), At(0, 0)}, "feed");
    Lay({At(0, 0), At(50, 0)}, "south1");
    Lay({At(50, 0), At(100, 0)}, "south2");
    Lay({At(100, 0), At(100, 60)}, "east");
    Lay({At(0, 0), At(-20, 30), At(0, 60)}, "west");
    Lay({At(0, 60), At(100, 60)}, "north");
    Lay({At(100, 60), At(150, 60)}, "branch");
    Build(Tolerance(0.5));
  }

  // Keeps the order of the names, since a path is compared in order.
  Ids Edges(const std::vector<const char*>& names) const {
    Ids ids;
    for (const char* name : names) ids.push_back(EdgeOf(name));
    return ids;
  }
};

TEST(PipeAnalyses, ConnexityTakesTheCheaperWayAndFollowsTheFlowWhenAsked) {
  const Ring ring;
  const KyPipeGraph graph = ring.Graph();
  const auto connexity = [&](const char* from, const char* to, bool followFlow, bool nodes) {
    return PipeAnalyses::Connexity(graph, ring.EdgeOf(from), ring.EdgeOf(to), followFlow, nodes);
  };
  // Both ways round follow the flow here, so cost decides, and the south wins by about 12 m.
  EXPECT_EQ(connexity("feed", "branch", true, false),
            ring.Edges({"feed", "south1", "south2", "east", "branch"}));
  // The north pipe flows east, so following the flow it can only be entered from the west. The
  // nodes include the far ends of both the first and the last pipe.
  EXPECT_EQ(connexity("feed", "north", true, true), ring.NodesAt({{-50, 0}, {0, 0}, {0, 60}, {100, 60}}));
  // Against the flow there is no way back. With the flow ignored, the same question gives the path
  // in reverse.
  EXPECT_EQ(connexity("branch", "feed", true, false), std::nullopt);
  EXPECT_EQ(connexity("branch", "feed", false, false),
            ring.Edges({"branch", "east", "south2", "south1", "feed"}));
  EXPECT_EQ(connexity("east", "east", false, false), ring.Edges({"east"}));
  // No edge has the id 999; that is answered like a missing path.
  EXPECT_EQ(PipeAnalyses::Connexity(graph, ring.EdgeOf("east"), 999, false, false), std::nullopt);
}

TEST(PipeAnalyses, TraceFindsWhatLiesDownstreamOrUpstreamOnce) {
  const Ring ring;
  const KyPipeGraph graph = ring.Graph();
  const auto trace = [&](const char* edge, bool upstream, bool includeStart, bool nodes) {
    // The order of a trace is not part of the test, but sorting keeps duplicates, so anything
    // reached by two ways must still be listed once.
    return Sorted(PipeAnalyses::Trace(graph, ring.EdgeOf(edge), upstream, includeStart, nodes));
  };
  EXPECT_EQ(trace("south2", false, false, false), Sorted(ring.Edges({"east", "branch"})));
  // Including the start also brings in its upstream node at (50, 0), although the trace goes
  // downstream.
  EXPECT_EQ(trace("south2", false, true, true),
            Sorted(ring.NodesAt({{50, 0}, {100, 0}, {100, 60}, {150, 60}})));
  EXPECT_EQ(trace("north", true, false, false), Sorted(ring.Edges({"west", "feed"})));
  // Both sides of the ring lead back to (0, 0), which is listed once. The node at (100, 60) is the
  // branch's own and is left out with the start.
  EXPECT_EQ(trace("branch", true, false, true),
            Sorted(ring.NodesAt({{100, 0}, {0, 60}, {50, 0}, {0, 0}, {-50, 0}})));
  EXPECT_TRUE(trace("branch", false, false, false).empty());
}

TEST(PipeAnalyses, ShuttingAStretchOfARingLeavesBothSidesFed) {
  Ring ring;
  for (const Ids valves = ring.NodesAt({{50, 0}, {100, 0}, {0, 60}}); const std::int64_t valve : valves) {
    ring.MakeValve(valve);
  }
  const KyPipeGraph graph = ring.Graph();
  // Valves stand at both ends of this stretch, so no other node goes dry: the north east corner is
  // still fed by the west.
  const PipeAnalyses::Isolation south = PipeAnalyses::CloseValves(graph, ring.EdgeOf("south2"), false, true);
  EXPECT_TRUE(south.nodes.empty());
  EXPECT_EQ(Sorted(south.valves), Sorted(ring.NodesAt({{50, 0}, {100, 0}})));

  // The north pipe has no valve at its east end, so the shut part spreads down the east pipe to
  // the valve at (100, 0) and along the branch to its end. The valve nodes are not listed among
  // the shut nodes.
  const PipeAnalyses::Isolation north = PipeAnalyses::CloseValves(graph, ring.EdgeOf("north"), false, true);
  EXPECT_EQ(Sorted(north.nodes), Sorted(ring.NodesAt({{100, 60}, {150, 60}})));
  EXPECT_EQ(Sorted(north.valves), Sorted(ring.NodesAt({{0, 60}, {100, 0}})));
}

TEST(PipeAnalyses, CutOffAddsWhatLosesEverySource) {
  PipeLayout line;
  line.Lay({PipeLayout::At(0, 0), PipeLayout::At(10, 0)}, "a");
  line.Lay({PipeLayout::At(10, 0), PipeLayout::At(20, 0)}, "b");
  line.Lay({PipeLayout::At(20, 0), PipeLayout::At(30, 0)}, "c");
  line.Build(Tolerance(0.5));
  line.MakeValve(line.NodeAt(10, 0));
  line.MakeValve(line.NodeAt(20, 0));
  const KyPipeGraph graph = line.Graph();
  for (const bool cutOff : {false, true}) {
    const PipeAnalyses::Isolation isolation =
        PipeAnalyses::CloseValves(graph, line.EdgeOf("b"), false, cutOff);
    // Between the two valves lies no other node. Shutting them also parts (30, 0) from the only
    // source, at (0, 0), but it is reported only when cutOff is asked for.
    EXPECT_TRUE(isolation.nodes.empty() == !cutOff);
    if (cutOff) EXPECT_EQ(isolation.nodes, line.NodesAt({{30, 0}}));
  }
  // Only the valve that feeds it is shut.
  const PipeAnalyses::Isolation upstream = PipeAnalyses::CloseValves(graph, line.EdgeOf("c"), true, false);
  EXPECT_EQ(upstream.nodes, line.NodesAt({{30, 0}}));
  EXPECT_EQ(upstream.valves, line.NodesAt({{20, 0}}));
}

TEST(PipeValves, GoToTheNearestNodeOrSplitTheNearestPipe) {
  for (const bool split : {false, true}) {
    PipeLayout layout;
    layout.Lay({PipeLayout::At(0, 0), PipeLayout::At(100, 0)}, "main");
    layout.Build(Tolerance(0.5));
    KyFeatureStore points;
    // About 0.36 m from the first node, so that node takes the valve whether or not pipes may be
    // split.
    PipeLayout::Mark(points, 0.3, 0.2, "at the start");
    PipeLayout::Mark(points, 40, 0.4, "on the way");
    // Too near the end to split the pipe there: the end takes it.
    PipeLayout::Mark(points, 99, 0.3, "near the end");
    PipeLayout::Mark(points, 50, 5, "too far");
    // A cut at 99 m would leave a piece of 1 m, shorter than the 2 m allowed. The end node takes
    // that valve although it lies about 1 m away, beyond the 0.5 m tolerance.
    const KyValveSettings settings{
        .horizontalTolerance = 0.5, .verticalTolerance = 1, .splitPipes = split, .shortestPiece = 2};
    // The result is the number of valves placed: start, way and end when splitting, the start
    // alone when not. The mark 5 m off is passed over both times.
    EXPECT_EQ(PlaceValves(points, settings, layout.nodes, layout.edges), split ? 3 : 1);
    // The node takes over the name of the point that made it a valve.
    EXPECT_EQ(layout.nodes.GetFeatureByID(layout.NodeAt(0, 0))->GetName(), KyString("at the start"));
    if (!split) continue;

    EXPECT_EQ(Sorted(layout.Valves()), Sorted(layout.NodesAt({{0, 0}, {40, 0}, {100, 0}})));
    const Ids pieces = layout.EdgesOf("main");
    // Only the mark at 40 m cuts the pipe, so there are two pieces, in order along it.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(CostOf(layout, pieces[0]), 40, 0.1);
    EXPECT_NEAR(CostOf(layout, pieces[1]), 60, 0.1);
    const KyPipeGraph graph = layout.Graph();
    // The new node must really join the pieces, so that a path can run through the valve.
    EXPECT_EQ(PipeAnalyses::Connexity(graph, pieces[0], pieces[1], true, true),
              layout.NodesAt({{0, 0}, {40, 0}, {100, 0}}));
  }
}

TEST(PipeValves, ClearOrKeepTheValvesThatWereThere) {
  PipeLayout layout;
  layout.Lay({PipeLayout::At(0, 0), PipeLayout::At(100, 0)});
  layout.Build(Tolerance(0.5));
  KyFeatureStore first;
  KyFeatureStore second;
  PipeLayout::Mark(first, 0, 0, "west");
  PipeLayout::Mark(second, 100, 0, "east");
  const KyValveSettings settings{.horizontalTolerance = 1, .verticalTolerance = 1};
  PlaceValves(first, settings, layout.nodes, layout.edges);
  // Existing valves are not kept unless asked, so this call removes the one in the west before it
  // places the one in the east.
  PlaceValves(second, settings, layout.nodes, layout.edges);
  EXPECT_EQ(layout.Valves(), layout.NodesAt({{100, 0}}));
  // The same point as at first, now with keepExisting, so the valve in the east stays beside it.
  PlaceValves(first, {.horizontalTolerance = 1, .verticalTolerance = 1, .keepExisting = true}, layout.nodes,
              layout.edges);
  EXPECT_EQ(Sorted(layout.Valves()), Sorted(layout.NodesAt({{0, 0}, {100, 0}})));
  ClearValves(layout.nodes);
  EXPECT_TRUE(layout.Valves().empty());

  EXPECT_FALSE(CheckValveSettings(settings));
  // Each case spoils a single setting and leaves the others at their defaults, so the refusal can
  // only be due to that one.
  for (const KyValveSettings& refused :
       {KyValveSettings{.horizontalTolerance = NAN}, KyValveSettings{.verticalTolerance = -1},
        KyValveSettings{.shortestPiece = -2}}) {
    EXPECT_TRUE(CheckValveSettings(refused));
  }
}

}  // namespace
