/*
 * Tells whether a polygon's area holds or touches another geometry, working with points and arcs
 * on the unit sphere. A query first flattens the geometry into chains of points and a list of
 * polygons. The chains are tested against the area's rings. The polygons are then prepared as
 * areas themselves, because an outline can pass the tests on its arcs and still enclose a hole, or
 * miss them and enclose a whole piece.
 */
#include "engine/feature/sphere/area.h"

#include <algorithm>

#include "engine/feature/geometry/dynamic.h"
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/pit.h"

namespace KyC {
namespace {

using Side = KySphereRing::Side;

// A geometry as its points, lines and rings, and the polygons that fill the rings.
struct Figure {
  explicit Figure(const KyGeometry& geometry) { Add(geometry); }

  void Add(const KyGeometry& geometry) {
    if (const auto* multi = dynamic_cast<const KyGeoMultiGeometry*>(&geometry)) {
      for (const KyPart<KyGeometry>& member : multi->GetMembers()) Add(*member.get());
    } else if (const auto* pit = dynamic_cast<const KyGeoPit*>(&geometry)) {
      // A pit without a polygon adds nothing, so it is neither held nor touched.
      if (pit->GetPitPolygon()) Add(*pit->GetPitPolygon());
    } else if (const auto* polygon = dynamic_cast<const KyGeoPolygon3D*>(&geometry)) {
      for (const KyPath& ring : polygon->GetParts()) Add(Closed(ring));
      // Borrowed, so the geometry must outlive the figure.
      polygons.push_back(polygon);
    } else if (const auto* line = dynamic_cast<const KyPartedGeometry*>(&geometry)) {
      for (const KyPath& part : line->GetParts()) Add(part);
    } else {
      KyPath places;
      geometry.VisitPlaces([&](const KyPoint3d& place) { places.push_back(place); });
      const auto* dynamic = dynamic_cast<const KyGeoDynamicRoute*>(&geometry);
      Add(dynamic && dynamic->GetRoute() && dynamic->GetRoute()->IsCircleRoute() ? Closed(places) : places);
    }
  }

  void Add(const KyPath& path) {
    // An empty chain would pass as held, since a test of all its points has nothing to fail on.
    if (auto chain = ToSpherePoints(path); !chain.empty()) chains.push_back(std::move(chain));
  }

  std::vector<std::vector<KyVec3d>> chains;
  std::vector<const KyGeoPolygon3D*> polygons;
};

bool AnyOf(const auto& list, const auto& test) { return std::any_of(list.begin(), list.end(), test); }
bool AllOf(const auto& list, const auto& test) { return std::all_of(list.begin(), list.end(), test); }

}  // namespace

// NestRings reads rings_, so that member must stay declared before pieces_.
KySphereArea::KySphereArea(const KyGeoPolygon3D& polygon)
    : rings_(polygon.GetParts().begin(), polygon.GetParts().end()),
      pieces_(NestRings(polygon.GetParts(), rings_)) {
  for (const KyPolygonPiece& piece : pieces_) {
    for (const size_t hole : piece.holes) {
      const std::optional<KyVec3d> inner = rings_[hole].FindInnerPoint();
      // A point that some piece covers, such as an island in the hole, is no gap. Keeping it would
      // make Holds refuse a polygon on that island.
      if (inner && !Covers(*inner)) gaps_.push_back(*inner);
    }
  }
}

bool KySphereArea::Holds(const KyGeometry& geometry) const {
  const Figure figure(geometry);
  if (figure.chains.empty() || !AllOf(figure.chains, [&](const Chain& chain) { return Holds(chain); }))
    return false;
  // Its outline may lie round a hole, or along one.
  return gaps_.empty() || !AnyOf(figure.polygons, [&](const KyGeoPolygon3D* polygon) {
           const KySphereArea other(*polygon);
           return AnyOf(gaps_, [&](const KyVec3d& gap) { return other.Covers(gap); });
         });
}

bool KySphereArea::Touches(const KyGeometry& geometry) const {
  const Figure figure(geometry);
  if (AnyOf(figure.chains, [&](const Chain& chain) { return Touches(chain); })) return true;
  // It may lie round a whole piece.
  return AnyOf(figure.polygons, [&](const KyGeoPolygon3D* polygon) {
    const KySphereArea other(*polygon);
    // No arc of the geometry met an edge here, so one point of an outline speaks for the whole of
    // it.
    return AnyOf(pieces_, [&](const KyPolygonPiece& piece) {
      const Chain& outline = rings_[piece.outer].GetPoints();
      return !outline.empty() && other.Covers(outline[0]);
    });
  });
}

bool KySphereArea::Covers(const KyVec3d& point) const {
  return AnyOf(pieces_, [&](const KyPolygonPiece& piece) {
    // The edge of a hole still belongs to the area; a point must be strictly inside the hole to be
    // refused.
    return rings_[piece.outer].Locate(point) != Side::kOutside &&
           !AnyOf(piece.holes, [&](size_t hole) { return rings_[hole].Locate(point) == Side::kInside; });
  });
}

// Between two meetings with the edges, an arc is either in or out.
bool KySphereArea::Holds(const Chain& chain) const {
  if (!AllOf(chain, [&](const KyVec3d& point) { return Covers(point); })) return false;
  for (size_t i = 1; i < chain.size(); ++i) {
    const KyVec3d& start = chain[i - 1];
    Chain stops = FindMeetings({start, chain[i]});
    stops.insert(stops.end(), {start, chain[i]});
    // The meetings come in the order of the rings. An arc is at most a quarter turn, so straight
    // distance from its start grows along it and can sort them.
    std::sort(stops.begin(), stops.end(), [&](const KyVec3d& a, const KyVec3d& b) {
      return glm::distance(start, a) < glm::distance(start, b);
    });
    // If a hole spans 10 to 20 degrees of a 30 degree arc, the middles tested are at 5, 15 and 25,
    // and the second fails.
    for (size_t stop = 1; stop < stops.size(); ++stop) {
      if (!Covers(glm::normalize(stops[stop - 1] + stops[stop]))) return false;
    }
  }
  return true;
}

bool KySphereArea::Touches(const Chain& chain) const {
  if (AnyOf(chain, [&](const KyVec3d& point) { return Covers(point); })) return true;
  for (size_t i = 1; i < chain.size(); ++i) {
    // Both ends may be outside while the arc between them cuts through a piece.
    if (!FindMeetings({chain[i - 1], chain[i]}).empty()) return true;
  }
  return false;
}

KySphereArea::Chain KySphereArea::FindMeetings(const KyArc& arc) const {
  Chain meetings;
  for (const KyPolygonPiece& piece : pieces_) {
    rings_[piece.outer].FindMeetings(arc, meetings);
    for (const size_t hole : piece.holes) rings_[hole].FindMeetings(arc, meetings);
  }
  return meetings;
}

}  // namespace KyC
