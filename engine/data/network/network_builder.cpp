/*
 * Turns the polylines of one store into the nodes and edges of a network. Line parts are collected
 * as pipes, their ends are snapped to numbered nodes, tees may cut them, and each piece that joins
 * two different nodes becomes an edge. All ends are snapped before tees are sought, and nodes are
 * stored before edges, because an edge carries the ids of its nodes. The lists of pipes, tees and
 * pieces share one index. Pipes point into the source store, which must not change during the
 * build.
 */
#include "engine/data/network/network_builder.h"

#include <cmath>

#include "engine/data/network/network_columns.h"
#include "engine/data/network/segment_index.h"
#include "engine/data/network/snapping.h"
#include "engine/data/network/tees.h"
#include "engine/feature/geometry/point.h"
#include "engine/feature/geometry/polyline.h"
#include "platform/system.h"

namespace KyC {
namespace {

namespace Columns = NetworkColumns;

// One part of a polyline: each is a pipe of its own.
struct Pipe {
  const KyFeature* feature = nullptr;
  const KyGeoPolyline3D* line = nullptr;
  const KyPath* path = nullptr;
  KyPipeEnds ends;
};

// A stretch of a pipe between two nodes.
struct Piece {
  KyPath path;
  std::size_t from = 0;
  std::size_t to = 0;
};

std::vector<Pipe> CollectPipes(const KyFeatureStore& store) {
  std::vector<Pipe> pipes;
  int offEarth = 0;
  for (const KyRef<KyFeature>& top : store.GetAllFeatures()) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) {
      const auto* line = dynamic_cast<const KyGeoPolyline3D*>(feature.GetGeometry());
      if (!line || feature.IsDeleted()) return;
      for (const KyPath& part : line->GetParts()) {
        // A part with fewer than two points has no stretch between ends, so it is passed over
        // without being counted.
        if (part.size() < 2) continue;
        if (std::all_of(part.begin(), part.end(), Columns::IsOnEarth)) {
          pipes.push_back({&feature, line, &part, {}});
        } else {
          ++offEarth;
        }
      }
    });
  }
  if (offEarth > 0)
    Platform::Report(std::to_string(offEarth) + " pipes were left out: a latitude is beyond a pole");
  return pipes;
}

// Leaves out a point that repeats the one before it, as happens when a tee lies exactly on a
// vertex of the path.
void Extend(KyPath& path, const KyPoint3d& place) {
  if (path.empty() || path.back() != place) path.push_back(place);
}

// Cuts the pipe at each of its tees, in order along it.
std::vector<Piece> CutAtTees(const Pipe& pipe, const std::vector<KyTee>& tees) {
  // The tees must come sorted along the pipe, for `next`, the first vertex not yet copied, only
  // moves forward. With the path P0, P1, P2 and one tee at M, halfway along segment 1, the pieces
  // are P0, P1, M and M, P2.
  const KyPath& path = *pipe.path;
  std::vector<Piece> pieces;
  Piece piece{{path.front()}, pipe.ends.start, 0};
  std::size_t next = 1;
  const auto finish = [&](std::size_t node, const KyPoint3d& place) {
    Extend(piece.path, place);
    // A piece without length would be left with a single point; the place is repeated so that it
    // is still a line.
    if (piece.path.size() == 1) piece.path.push_back(place);
    piece.to = node;
    pieces.push_back(std::move(piece));
    // The next piece begins at the place and node where this one ended, so neighbours share both.
    piece = {{place}, node, 0};
  };
  for (const KyTee& tee : tees) {
    while (next <= tee.segment) Extend(piece.path, path[next++]);
    finish(tee.node, PlaceAlong(path[tee.segment], path[tee.segment + 1], tee.share));
  }
  while (next + 1 < path.size()) Extend(piece.path, path[next++]);
  finish(pipe.ends.end, path.back());
  return pieces;
}

// The named field's value, shared among the pieces by length; or the length.
std::vector<double> CostsOf(const Pipe& pipe, const std::vector<Piece>& pieces,
                            const std::string& costField) {
  std::vector<double> lengths;
  double total = 0;
  for (const Piece& piece : pieces) total += lengths.emplace_back(LengthOf(piece.path));
  const std::optional<double> given =
      costField.empty() ? std::nullopt : Columns::NumberOf(*pipe.feature, costField);
  // A value that is missing, infinite, not a number or negative gives way to the lengths, so a bad
  // value in the field cannot put a negative cost in the network.
  if (!given || !std::isfinite(*given) || *given < 0) return lengths;
  std::vector<double> costs;
  for (const double length : lengths) {
    // A cost of 12 over pieces of 30 and 10 gives 9 and 3. When no piece has any length, each gets
    // an equal share, which avoids dividing by zero.
    const double share = total > 0 ? length / total : 1.0 / static_cast<double>(pieces.size());
    costs.push_back(*given * share);
  }
  return costs;
}

KyRef<KyFeature> MakeEdge(const Pipe& pipe, Piece piece, double cost,
                          const std::vector<std::int64_t>& nodeIds, const KyNetworkSettings& settings) {
  auto edge = MakeRef<KyFeature>();
  edge->SetName(pipe.feature->GetName());
  std::vector<KyField> fields;
  // Pipe fields named like one of the network's own edge columns are not copied, so they cannot
  // clash with the values set below.
  if (settings.copyFields) {
    std::copy_if(pipe.feature->GetFields().begin(), pipe.feature->GetFields().end(),
                 std::back_inserter(fields),
                 [](const KyField& field) { return !Columns::IsEdgeColumn(field.name.Bytes()); });
  }
  const std::optional<double> direction = settings.directionField.empty()
                                              ? std::nullopt
                                              : Columns::NumberOf(*pipe.feature, settings.directionField);
  // The nodes follow the way the pipe was drawn, even when water runs against it; only the
  // direction column tells that. A missing direction, or one of 0, counts as 1.
  Columns::SetField(fields, Columns::kFromNode, nodeIds[piece.from]);
  Columns::SetField(fields, Columns::kToNode, nodeIds[piece.to]);
  Columns::SetField(fields, Columns::kCost, cost);
  Columns::SetField(fields, Columns::kDirection, std::int64_t{direction.value_or(1) < 0 ? -1 : 1});
  edge->SetFields(std::move(fields));
  // The piece looks as its pipe did.
  KyRef<KyGeometry> line = pipe.line->Clone();
  // The clone brings all parts of the pipe's line, and the single piece replaces them.
  static_cast<KyGeoPolyline3D&>(*line).SetParts({std::move(piece.path)});
  edge->SetGeometryDirectly(std::move(line));
  return edge;
}

KyRef<KyFeature> MakeNode(const KyPoint3d& place) {
  auto node = MakeRef<KyFeature>();
  const auto point = MakeRef<KyGeoPoint3D>();
  point->SetPosition(place);
  node->SetGeometryDirectly(point);
  node->SetFields({{Columns::kValve, false}});
  return node;
}

bool HasField(const std::vector<KyFieldAttr>& fields, const std::string& name) {
  return std::any_of(fields.begin(), fields.end(),
                     [&](const KyFieldAttr& field) { return field.name == name; });
}

}  // namespace

std::optional<std::string> CheckNetworkSettings(const KyNetworkSettings& settings,
                                                const std::vector<KyFieldAttr>& pipeFields) {
  // Written as a negated comparison so that NaN is refused too. Infinity passes, which ignoring
  // heights relies on.
  if (!(settings.horizontalTolerance >= 0) || !(settings.verticalTolerance >= 0)) {
    return "a tolerance must be a number of metres, not negative";
  }
  for (const std::string* field : {&settings.directionField, &settings.costField}) {
    if (!field->empty() && !HasField(pipeFields, *field)) return "the pipes have no field " + *field;
  }
  return std::nullopt;
}

void BuildPipeNetwork(const KyFeatureStore& store, const KyNetworkSettings& settings, KyFeatureStore& nodes,
                      KyFeatureStore& edges) {
  std::vector<Pipe> pipes = CollectPipes(store);
  KyNodeSnapper snapper(settings.horizontalTolerance, settings.verticalTolerance);
  for (Pipe& pipe : pipes) pipe.ends = {snapper.Snap(pipe.path->front()), snapper.Snap(pipe.path->back())};

  // One list for each pipe, left empty when pipes are not split, so that the cutting below needs
  // no special case.
  std::vector<std::vector<KyTee>> tees(pipes.size());
  if (settings.splitAtTees) {
    std::vector<const KyPath*> paths;
    std::vector<KyPipeEnds> ends;
    for (const Pipe& pipe : pipes) paths.push_back(pipe.path), ends.push_back(pipe.ends);
    tees =
        FindTees(paths, ends, snapper.GetNodes(), settings.horizontalTolerance, settings.verticalTolerance);
  }

  std::vector<std::vector<Piece>> pieces;
  std::vector<std::int64_t> nodeIds(snapper.GetNodes().size());
  int collapsed = 0;
  for (std::size_t index = 0; index < pipes.size(); ++index) {
    std::vector<Piece>& cut = pieces.emplace_back(CutAtTees(pipes[index], tees[index]));
    // Pieces are judged after cutting: a ring from node 0 back to node 0 is dropped whole, but
    // with a tee at node 3 it becomes 0 to 3 and 3 to 0, and both stay. Dropping them before costs
    // are shared spreads the pipe's value over the pieces that remain.
    collapsed +=
        static_cast<int>(std::erase_if(cut, [](const Piece& piece) { return piece.from == piece.to; }));
    // Here -1 only marks a node as used; the loop below replaces it with the id of the stored
    // node.
    for (const Piece& piece : cut) nodeIds[piece.from] = nodeIds[piece.to] = -1;
  }
  // Only the nodes that edges meet at.
  for (std::size_t node = 0; node < nodeIds.size(); ++node) {
    if (nodeIds[node] != -1) continue;
    const KyRef<KyFeature> feature = MakeNode(snapper.GetNodes()[node]);
    nodes.AddFeature(feature);
    // The id is read once the node is in its store, and the edges made next refer to it.
    nodeIds[node] = feature->GetID();
  }
  for (std::size_t index = 0; index < pipes.size(); ++index) {
    // Costs need the paths, so they are worked out before the pieces are moved into their edges.
    const std::vector<double> costs = CostsOf(pipes[index], pieces[index], settings.costField);
    for (std::size_t piece = 0; piece < pieces[index].size(); ++piece) {
      edges.AddFeature(
          MakeEdge(pipes[index], std::move(pieces[index][piece]), costs[piece], nodeIds, settings));
    }
  }
  if (collapsed > 0) {
    Platform::Report(std::to_string(collapsed) +
                     " pipes were left out of the network: both ends met at one node");
  }
}

std::vector<KyFieldAttr> EdgeFieldsFor(const KyNetworkSettings& settings,
                                       const std::vector<KyFieldAttr>& pipeFields) {
  std::vector<KyFieldAttr> fields;
  // The same columns are skipped here as in MakeEdge, so the table's columns agree with the fields
  // its edges carry.
  if (settings.copyFields) {
    std::copy_if(pipeFields.begin(), pipeFields.end(), std::back_inserter(fields),
                 [](const KyFieldAttr& field) { return !Columns::IsEdgeColumn(field.name); });
  }
  const std::vector<KyFieldAttr> own = Columns::EdgeColumns();
  fields.insert(fields.end(), own.begin(), own.end());
  return fields;
}

}  // namespace KyC
