/*
 * Turns nodes of a network into valves, one point at a time. PlaceValves clears the earlier valves
 * unless they are to be kept, collects the points and hands them to a ValvePlacer. That looks for
 * a node in reach and, failing that, may cut the nearest edge and make a node there. Its two
 * search trees, over nodes and over edge pieces, hold copies of the coordinates, so a change of
 * geometry during placing must be made in them too. An ID of 0 means that nothing was found.
 */
#include "engine/data/network/valves.h"

#include <boost/geometry.hpp>

#include <cmath>
#include <unordered_set>

#include "engine/data/network/network_columns.h"
#include "engine/data/network/segment_index.h"
#include "engine/data/network/snapping.h"
#include "engine/feature/geometry/point.h"
#include "engine/feature/geometry/polyline.h"

namespace KyC {
namespace {

namespace bgi = boost::geometry::index;
namespace Columns = NetworkColumns;

// No piece is shorter than this, whatever the settings say.
constexpr double kLeastPiece = 1e-3;

using Point = boost::geometry::model::point<double, 3, boost::geometry::cs::cartesian>;
using Box = boost::geometry::model::box<Point>;
using NodeEntry = std::pair<Point, std::int64_t>;

const KyGeoPoint3D* PointOf(const KyFeature& feature) {
  return dynamic_cast<const KyGeoPoint3D*>(feature.GetGeometry());
}

// Only the first part is looked at, and it needs two places to have a piece at all. An edge that
// gives null here is left out of the index, so it is not split.
const KyPath* PathOf(const KyFeature& edge) {
  const auto* line = dynamic_cast<const KyGeoPolyline3D*>(edge.GetGeometry());
  return line && !line->GetParts().empty() && line->GetParts()[0].size() >= 2 ? &line->GetParts().front()
                                                                              : nullptr;
}

void EachPlain(const KyFeatureStore& store, const std::function<void(KyFeature&)>& visit) {
  for (const KyRef<KyFeature>& top : store.GetAllFeatures()) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) {
      if (feature.GetType() == KyFeature::Type::kPlain && !feature.IsDeleted()) visit(feature);
    });
  }
}

// Drops the height: two nodes one above the other share a position in the tree, so heights have to
// be compared separately.
Point PointAt(const KyPoint3d& place) {
  const KyVec3d at = GroundPosition(place);
  return {at.x, at.y, at.z};
}

void SetFields(KyFeature& feature, const std::function<void(std::vector<KyField>&)>& change) {
  std::vector<KyField> fields = feature.GetFields();
  change(fields);
  feature.SetFields(std::move(fields));
}

// The network as valves are placed on it: found by place, and split where a valve goes between nodes.
class ValvePlacer {
 public:
  ValvePlacer(const KyValveSettings& settings, KyFeatureStore& nodes, KyFeatureStore& edges)
      : settings_(settings), nodes_(nodes), edges_(edges), segments_(Lines(edges)) {
    std::vector<NodeEntry> entries;
    EachPlain(nodes, [&](KyFeature& node) {
      if (const KyGeoPoint3D* point = PointOf(node))
        entries.emplace_back(PointAt(point->GetPosition()), node.GetID());
    });
    nodeTree_ = decltype(nodeTree_)(entries.begin(), entries.end());
  }

  // Several points may end at one node: the last gives it its name, and it is counted once. A node
  // made by a split is in the tree at once, so a later point nearby can join it instead of cutting
  // again.
  void Place(const KyFeature& point, const KyPoint3d& place) {
    std::int64_t node = NearestNode(place);
    if (node == 0 && settings_.splitPipes) node = SplitNearestEdge(place);
    if (node == 0) return;
    KyFeature& valve = *nodes_.GetFeatureByID(node);
    valve.SetName(point.GetName());
    SetFields(valve, [](std::vector<KyField>& fields) { Columns::SetField(fields, Columns::kValve, true); });
    placed_.insert(node);
  }

  int GetPlaced() const { return static_cast<int>(placed_.size()); }

 private:
  static std::vector<std::pair<KySegmentIndex::LineId, const KyPath*>> Lines(const KyFeatureStore& edges) {
    std::vector<std::pair<KySegmentIndex::LineId, const KyPath*>> lines;
    EachPlain(edges, [&](KyFeature& edge) {
      if (const KyPath* path = PathOf(edge)) lines.emplace_back(edge.GetID(), path);
    });
    return lines;
  }

  bool WithinHeight(double a, double b) const { return std::abs(a - b) <= settings_.verticalTolerance; }

  std::int64_t NearestNode(const KyPoint3d& place) const {
    const Point at = PointAt(place);
    const double reach = settings_.horizontalTolerance;
    // The cube is only a first sieve: with a reach of 2, a node 1.5 away along each axis is inside
    // it but about 2.6 away, and the distance check below drops it.
    const Box around({at.get<0>() - reach, at.get<1>() - reach, at.get<2>() - reach},
                     {at.get<0>() + reach, at.get<1>() + reach, at.get<2>() + reach});
    std::int64_t nearest = 0;
    double nearestDistance = reach;
    for (auto found = nodeTree_.qbegin(bgi::intersects(around)); found != nodeTree_.qend(); ++found) {
      const double distance = boost::geometry::distance(found->first, at);
      const KyFeature* node = nodes_.GetFeatureByID(found->second);
      const KyGeoPoint3D* point = node ? PointOf(*node) : nullptr;
      // A node exactly at the reach still counts, so a tolerance of 0 can find a node at the same
      // place.
      if (distance > nearestDistance || !point || !WithinHeight(point->GetZ(), place.z)) continue;
      if (nearest == 0 || distance < nearestDistance) nearest = found->second, nearestDistance = distance;
    }
    return nearest;
  }

  std::int64_t SplitNearestEdge(const KyPoint3d& place) {
    std::int64_t nearest = 0;
    KyFootOnLine nearestFoot;
    // The visit only remembers the best edge. Cutting waits until it is over, because Split
    // changes the tree that is being searched.
    segments_.VisitNear(
        place, settings_.horizontalTolerance, [&](std::int64_t edge, const KyFootOnLine& foot) {
          const KyPath& path = *PathOf(*edges_.GetFeatureByID(edge));
          const double height = std::lerp(path[foot.segment].z, path[foot.segment + 1].z, foot.share);
          if (!WithinHeight(height, place.z)) return;
          if (nearest == 0 || foot.distance < nearestFoot.distance) nearest = edge, nearestFoot = foot;
        });
    return nearest == 0 ? 0 : Split(*edges_.GetFeatureByID(nearest), nearestFoot);
  }

  // The node where the edge is cut, or the nearer end where a piece would be too short.
  std::int64_t Split(KyFeature& edge, const KyFootOnLine& foot) {
    const KyPath path = *PathOf(edge);
    auto [before, after] = CutAt(path, foot);
    const double first = LengthOf(before);
    const double second = LengthOf(after);
    // With a shortest piece of 5, a cut into 3 and 97 metres gives the node at the start; two
    // equal short pieces give the one at the end. The lower bound also keeps the sum of the
    // lengths above 0 for the divisions below. An edge that names no such node gives 0.
    if (std::min(first, second) < std::max(settings_.shortestPiece, kLeastPiece)) {
      return Columns::IdOf(edge, first < second ? Columns::kFromNode : Columns::kToNode).value_or(0);
    }
    const std::int64_t node = AddNode(after.front());
    // Shared by length: a cost of 100 over pieces of 30 and 70 metres becomes 30 and 70. Without a
    // cost the length stands in, so each piece then costs its own length.
    const double cost = Columns::NumberOf(edge, Columns::kCost).value_or(first + second);
    // Cloned before the edge changes, so that the rest keeps the old end node, which the edge
    // itself gives up below.
    const KyRef<KyFeature> rest = edge.Clone();
    SetFields(*rest, [&](std::vector<KyField>& fields) {
      Columns::SetField(fields, Columns::kFromNode, node);
      Columns::SetField(fields, Columns::kCost, cost * second / (first + second));
    });
    Reshape(*rest, std::move(after));
    edges_.AddFeature(rest);
    SetFields(edge, [&](std::vector<KyField>& fields) {
      Columns::SetField(fields, Columns::kToNode, node);
      Columns::SetField(fields, Columns::kCost, cost * first / (first + second));
    });
    // The old pieces must go, by the old path, before the shorter ones are put in. Left in the
    // tree, they would be found under this edge with segment numbers that its new path may not
    // have.
    segments_.Remove(edge.GetID(), path);
    Reshape(edge, std::move(before));
    segments_.Insert(edge.GetID(), *PathOf(edge));
    segments_.Insert(rest->GetID(), *PathOf(*rest));
    return node;
  }

  static void Reshape(KyFeature& edge, KyPath path) {
    KyRef<KyGeometry> line = edge.GetGeometry()->Clone();
    static_cast<KyGeoPolyline3D&>(*line).SetParts({std::move(path)});
    edge.SetGeometryDirectly(std::move(line));
  }

  std::int64_t AddNode(const KyPoint3d& place) {
    const auto node = MakeRef<KyFeature>();
    const auto point = MakeRef<KyGeoPoint3D>();
    point->SetPosition(place);
    node->SetGeometryDirectly(point);
    node->SetFields({{Columns::kValve, false}});
    nodes_.AddFeature(node);
    // The constructor reads the store just once, so later searches see this node only through this
    // entry.
    nodeTree_.insert({PointAt(place), node->GetID()});
    return node->GetID();
  }

  const KyValveSettings& settings_;
  KyFeatureStore& nodes_;
  KyFeatureStore& edges_;
  KySegmentIndex segments_;
  bgi::rtree<NodeEntry, bgi::rstar<16>> nodeTree_;
  std::unordered_set<std::int64_t> placed_;
};

}  // namespace

std::optional<std::string> CheckValveSettings(const KyValveSettings& settings) {
  // Written as a negated comparison so that NaN, for which it is false, is refused as well.
  // Infinity passes.
  if (!(settings.horizontalTolerance >= 0) || !(settings.verticalTolerance >= 0)) {
    return "a tolerance must be a number of metres, not negative";
  }
  if (!(settings.shortestPiece >= 0)) return "the shortest piece must be a number of metres, not negative";
  return std::nullopt;
}

int PlaceValves(const KyFeatureStore& points, const KyValveSettings& settings, KyFeatureStore& nodes,
                KyFeatureStore& edges) {
  if (!settings.keepExisting) ClearValves(nodes);
  // Taken first: the points may be the network's own nodes, which placing adds to.
  std::vector<std::pair<KyRef<KyFeature>, KyPoint3d>> places;
  EachPlain(points, [&](KyFeature& point) {
    const KyGeoPoint3D* geometry = PointOf(point);
    if (geometry && Columns::IsOnEarth(geometry->GetPosition()))
      places.emplace_back(&point, geometry->GetPosition());
  });
  ValvePlacer placer(settings, nodes, edges);
  for (const auto& [point, place] : places) placer.Place(*point, place);
  return placer.GetPlaced();
}

void ClearValves(KyFeatureStore& nodes) {
  EachPlain(nodes, [](KyFeature& node) {
    if (!Columns::IsValve(node)) return;
    SetFields(node, [](std::vector<KyField>& fields) { Columns::SetField(fields, Columns::kValve, false); });
  });
}

}  // namespace KyC
