// Networks made from any pipes, walked and given valves, answer only what they hold.

#include <cstdio>
#include <cstdlib>

#include "engine/data/network/analyses.h"
#include "engine/data/network/network_builder.h"
#include "engine/data/network/valves.h"
#include "engine/feature/geometry/point.h"
#include "engine/feature/geometry/polyline.h"
#include "tests/fuzz/choices.h"

namespace {

using namespace KyC;

// One place in four is drawn from Number and may be infinite or not a number.
KyPoint3d Place(Choices& choices) {
  // Mostly near one another, so that ends meet and pipes cross.
  if (choices.OneIn(4)) return {choices.Number(), choices.Number(), choices.Number()};
  // Sixteen steps from 0 to 0.00015 each way, with three heights, leave 768 places in all, so
  // separate pipes often share an end exactly.
  const auto near = [&] { return static_cast<double>(choices.Below(16)) * 1e-5; };
  // Braces fix the order of the three picks from left to right, so the same bytes give the same
  // place.
  return {near(), near(), static_cast<double>(choices.Below(3))};
}

void Lay(Choices& choices, KyFeatureStore& pipes) {
  std::vector<KyPoint3d> places;
  // One to four places, so a pipe may have a single place, or repeat one.
  for (std::size_t count = choices.Below(4) + 1; count > 0; --count) places.push_back(Place(choices));
  const auto line = MakeRef<KyGeoPolyline3D>();
  line->AddSub(places);
  const auto pipe = MakeRef<KyFeature>();
  pipe->SetFields({{"dir", choices.Number()}, {"price", choices.Number()}});
  pipe->SetGeometryDirectly(line);
  pipes.AddFeature(pipe);
}

void Fail(const char* what) {
  std::printf("%s\n", what);
  std::fflush(stdout);
  std::abort();
}

// An empty list passes, since finding nothing is a valid answer.
void ExpectHeld(const KyFeatureStore& store, const PipeAnalyses::Ids& ids) {
  for (const std::int64_t id : ids) {
    if (!store.GetFeatureByID(id)) Fail("an analysis answered an id that its network does not hold");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  Choices choices(data, size);
  // The tolerances come from Number too, so many of these settings are refused by the check below.
  // Naming the fields in half the cases runs the builder both with and without direction and cost.
  const KyNetworkSettings settings{.horizontalTolerance = choices.Number(),
                                   .verticalTolerance = choices.Number(),
                                   .directionField = choices.OneIn(2) ? "dir" : "",
                                   .costField = choices.OneIn(2) ? "price" : "",
                                   .splitAtTees = choices.ConsumeBool(),
                                   .copyFields = choices.ConsumeBool()};
  // The check answers something when it refuses the settings, and the input ends there.
  if (CheckNetworkSettings(settings, {{"dir", 0, 2}, {"price", 0, 2}})) return 0;
  KyFeatureStore pipes;
  for (std::size_t count = choices.Below(24); count > 0; --count) Lay(choices, pipes);
  KyFeatureStore nodes;
  KyFeatureStore edges;
  BuildPipeNetwork(pipes, settings, nodes, edges);

  KyFeatureStore points;
  for (std::size_t count = choices.Below(6); count > 0; --count) {
    const auto point = MakeRef<KyGeoPoint3D>();
    point->SetPosition(Place(choices));
    const auto feature = MakeRef<KyFeature>();
    feature->SetGeometryDirectly(point);
    points.AddFeature(feature);
  }
  const KyValveSettings valves{choices.Number(), choices.Number(), choices.ConsumeBool(),
                               choices.ConsumeBool(), choices.Number()};
  // Refused valve settings skip the valves but not the analyses, which then run on the network as
  // built.
  if (!CheckValveSettings(valves)) PlaceValves(points, valves, nodes, edges);

  // Made after the valves are placed, so that it is taken from the finished nodes and edges.
  const KyPipeGraph graph(nodes, edges);
  // An id from 0 to 39, picked without asking whether the network holds it, so the analyses must
  // cope with unknown ones.
  const auto anyEdge = [&]() -> std::int64_t { return static_cast<std::int64_t>(choices.Below(40)); };
  for (std::size_t count = choices.Below(6); count > 0; --count) {
    // One pick decides both which kind of id is asked for and which store the answer is checked
    // against.
    const bool answerNodes = choices.ConsumeBool();
    const KyFeatureStore& answered = answerNodes ? nodes : edges;
    const std::optional<PipeAnalyses::Ids> way =
        PipeAnalyses::Connexity(graph, anyEdge(), anyEdge(), choices.ConsumeBool(), answerNodes);
    // No way between the two is a valid answer, so there is nothing to check then.
    if (way) ExpectHeld(answered, *way);
    ExpectHeld(answered, PipeAnalyses::Trace(graph, anyEdge(), choices.ConsumeBool(), choices.ConsumeBool(),
                                             answerNodes));
    const PipeAnalyses::Isolation isolation =
        PipeAnalyses::CloseValves(graph, anyEdge(), choices.ConsumeBool(), choices.ConsumeBool());
    ExpectHeld(nodes, isolation.nodes);
    ExpectHeld(nodes, isolation.valves);
  }
  return 0;
}
