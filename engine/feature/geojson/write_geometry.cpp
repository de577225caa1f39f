/*
 * Writes an engine geometry as GeoJSON and puts into `settings` what GeoJSON cannot say, so that
 * reading both restores it. WriteGeometry saves the geometry's own fields first; a Fill function
 * then moves its places into a Shape and adds or removes settings to match, and WriteShape makes
 * the JSON. `hints` holds what was noted on reading and serves to keep the form the file had.
 * Multi-geometries and actors come back to WriteGeometry for what they contain.
 */
#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <numeric>

#include "engine/feature/geojson/extent.h"
#include "engine/feature/geojson/geometries.h"
#include "engine/feature/geometry/dynamic.h"
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/pit.h"
#include "engine/feature/geometry/polyline.h"

namespace KyC::GeoJson {
namespace {

// JSON has only finite numbers: a place that is nowhere is left out, and a height that is none is 0.
void AddPlace(KyPath& path, const KyPoint3d& place) {
  if (std::isfinite(place.x) && std::isfinite(place.y))
    path.push_back({place.x, place.y, std::isfinite(place.z) ? place.z : 0});
}

KyPath GetPlaces(const KyGeometry& geometry) {
  KyPath places;
  geometry.VisitPlaces([&](const KyPoint3d& place) { AddPlace(places, place); });
  return places;
}

std::vector<KyPath> GetParts(const KyPartedGeometry& geometry) {
  std::vector<KyPath> parts;
  for (const KyPath& part : geometry.GetParts()) {
    KyPath kept;
    for (const KyPoint3d& place : part) AddPlace(kept, place);
    // A part with no finite place left would be an empty path, which a Shape must not have.
    if (!kept.empty()) parts.push_back(std::move(kept));
  }
  return parts;
}

void Save(const KyGeometry& geometry, KyJson& settings) {
  using Type = KyGeometry::Type;
  const Type type = geometry.GetType();
  // These kinds follow from the GeoJSON type alone, so naming them would only add settings to
  // plain files.
  const bool plain =
      type == Type::kPoint || type == Type::kPolyline || type == Type::kPolygon || type == Type::kMulti;
  if (!plain) settings["kind"] = static_cast<int>(type);
  KyStream stream(settings);
  geometry.Save(stream);
}

void FillWithLine(Shape& shape, const KyGeoPolyline3D& line, KyJson& settings) {
  shape.family = Shape::Family::kLine;
  const std::vector<KyPath> parts = GetParts(line);
  // A GeoJSON line needs two positions. Of parts with 3, 1 and 2 places, two become lines, and all
  // three go into the settings because the counts differ.
  std::copy_if(parts.begin(), parts.end(), std::back_inserter(shape.paths),
               [](const KyPath& part) { return part.size() > 1; });
  if (shape.paths.size() != parts.size()) settings["parts"] = WritePaths(parts, shape.heights);
}

// Answers the indexes of the parts, polygon by polygon.
std::vector<size_t> GroupRings(const std::vector<KyPath>& parts, const KyJson& hints,
                               std::vector<size_t>& ringCounts) {
  std::vector<size_t> order;
  // The rings are as they were read, so the grouping of the file still holds and no pieces need
  // working out. ReadSingle stores both hints together, so a match means that ringCounts is there.
  if (Member(hints, "fingerprint") == Fingerprint(parts)) {
    hints["ringCounts"].get_to(ringCounts);
    order.resize(parts.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
  }
  KyGeoPolygon3D polygon;
  polygon.SetParts(parts);
  // New or changed rings are grouped anew, each outer ring followed by its holes. This can change
  // their order and need not name every part.
  for (const auto& [outer, holes] : polygon.GetPieces()) {
    order.push_back(outer);
    order.insert(order.end(), holes.begin(), holes.end());
    ringCounts.push_back(1 + holes.size());
  }
  return order;
}

void FillWithPolygon(Shape& shape, const KyGeoPolygon3D& polygon, const KyJson& hints, KyJson& settings) {
  shape.family = Shape::Family::kPolygon;
  const std::vector<KyPath> parts = GetParts(polygon);
  const std::vector<size_t> order = GroupRings(parts, hints, shape.ringCounts);
  std::vector<size_t> open;
  for (const size_t index : order) {
    // GeoJSON wants the first position repeated at the end of a ring, so rings that lacked it are
    // remembered as open.
    shape.paths.push_back(Closed(parts[index]));
    if (!IsClosed(parts[index])) open.push_back(index);
  }
  // The reader applies "open" to the rings as they stand in the coordinates, so part indexes serve
  // only if the order is unchanged. An order of 0, 2, 1 stores the parts in full instead.
  if (order.size() != parts.size() || !std::is_sorted(order.begin(), order.end())) {
    settings["parts"] = WritePaths(parts, shape.heights);
  } else if (!open.empty()) {
    settings["open"] = open;
  }
}

void FillWithPit(Shape& shape, const KyGeoPit& pit, const KyJson& hints, KyJson& settings) {
  shape.family = Shape::Family::kPolygon;
  if (!pit.GetPitPolygon()) return;
  KyJson polygonSettings = KyJson::object();
  Save(*pit.GetPitPolygon(), polygonSettings);
  FillWithPolygon(shape, *pit.GetPitPolygon(), hints, polygonSettings);
  // Stored even when empty if there are no rings, since SetPolygon would otherwise make no
  // polygon.
  if (!polygonSettings.empty() || shape.paths.empty()) settings["polygon"] = std::move(polygonSettings);
}

bool HasOwnSpeeds(const KyRoutePoint& point) {
  return point.speed != 0 || point.speedAcceleration != 0 || point.rotateSpeed != 0;
}

void FillWithRoute(Shape& shape, const KyGeoDynamicRoute& dynamic, KyJson& settings) {
  shape.family = Shape::Family::kLine;
  if (KyPath places = GetPlaces(dynamic); places.size() > 1) {
    shape.paths.push_back(std::move(places));
    const std::vector<KyRoutePoint>& points = dynamic.GetRoute()->GetPoints();
    // The line already gives the places, so the points are stored a second time only for their
    // speeds. Without them SetRoute fills the route from the line. A route with fewer than two
    // places is no line and keeps its points in the settings.
    if (std::none_of(points.begin(), points.end(), HasOwnSpeeds)) settings["route"].erase("points");
  }
  if (const KyGeometry* actor = dynamic.GetActorGeometry()) {
    KyJson actorSettings = KyJson::object();
    // Null hints: nothing from reading is kept for actors. The settings are filled here first, and
    // the geometry is added to them afterwards.
    KyJson written = WriteGeometry(*actor, nullptr, actorSettings);
    Append(actorSettings, "geometry", std::move(written));
    settings["actor"] = std::move(actorSettings);
  }
}

KyJson WriteSingle(const KyGeometry& geometry, const KyJson& hints, KyJson& settings) {
  Shape shape{.multi = hints.contains("multi"), .heights = hints.contains("heights")};
  if (const auto* line = dynamic_cast<const KyGeoPolyline3D*>(&geometry)) {
    FillWithLine(shape, *line, settings);
  } else if (const auto* polygon = dynamic_cast<const KyGeoPolygon3D*>(&geometry)) {
    FillWithPolygon(shape, *polygon, hints, settings);
  } else if (const auto* pit = dynamic_cast<const KyGeoPit*>(&geometry)) {
    FillWithPit(shape, *pit, hints, settings);
  } else if (const auto* dynamic = dynamic_cast<const KyGeoDynamicRoute*>(&geometry)) {
    FillWithRoute(shape, *dynamic, settings);
  } else {
    // The multi hint does not count for points: one KyGeoPoint3D is a Point, and a multi-geometry
    // is a MultiPoint even with one member or none.
    shape.multi = geometry.GetType() == KyGeoMultiGeometry::kType;
    for (const KyPoint3d& place : GetPlaces(geometry)) shape.paths.push_back({place});
  }
  return WriteShape(shape);
}

bool IsPlainPoint(const KyPart<KyGeometry>& member) {
  KyJson settings = KyJson::object();
  Save(*member.get(), settings);
  return member->GetType() == KyGeoPoint3D::kType && settings.empty();
}

KyJson WriteMulti(const KyGeoMultiGeometry& multi, const KyJson& hints, KyJson& settings) {
  const std::vector<KyPart<KyGeometry>>& members = multi.GetMembers();
  // Stays a MultiPoint only while its members are points without settings, since AddPoints makes
  // nothing else. Once a marker is added it becomes a GeometryCollection.
  if (hints.contains("multi") && std::all_of(members.begin(), members.end(), IsPlainPoint)) {
    return WriteSingle(multi, hints, settings);
  }
  KyJson geometries = KyJson::array();
  KyJson::array_t memberSettings(members.size(), KyJson::object());
  for (size_t i = 0; i < members.size(); ++i) {
    geometries.push_back(
        WriteGeometry(*members[i].get(), Element(Member(hints, "members"), i), memberSettings[i]));
  }
  const bool plain = std::all_of(memberSettings.begin(), memberSettings.end(), std::mem_fn(&KyJson::empty));
  // Left out if no member has settings; otherwise the list has an entry for each member, because
  // the reader matches them by index.
  if (!plain) settings["members"] = std::move(memberSettings);
  return {{"type", "GeometryCollection"}, {"geometries", std::move(geometries)}};
}

}  // namespace

KyJson WriteGeometry(const KyGeometry& geometry, const KyJson& hints, KyJson& settings) {
  Save(geometry, settings);
  const auto* multi = dynamic_cast<const KyGeoMultiGeometry*>(&geometry);
  KyJson written = multi ? WriteMulti(*multi, hints, settings) : WriteSingle(geometry, hints, settings);
  const KyJson& foreign = Member(hints, "foreign");
  AppendAllBut(written, foreign, {});
  // The foreign members were copied back just above, so a box that no longer fits has to go again.
  if (!FitsBox(geometry, foreign)) DropBox(written);
  return written;
}

KyJson Fingerprint(const std::vector<KyPath>& rings) {
  size_t hash = 0;
  for (const KyPath& ring : rings) {
    // Rings are hashed closed, so an open ring and its closed form agree, as the reader hashes
    // before it reopens rings. Heights are left out: changing them alone keeps the grouping.
    for (const KyPoint3d& place : Closed(ring)) boost::hash_combine(hash, std::pair(place.x, place.y));
  }
  return {rings.size(), hash};
}

}  // namespace KyC::GeoJson
