/*
 * Turns a GeoJSON geometry, with the settings saved beside it, into an engine geometry. Read
 * checks the depth and hands over to ReadCollection or ReadSingle; ReadSingle parses the
 * coordinates into a Shape, picks a kind for it, loads the settings and only then applies the
 * coordinates. What the geometry itself does not hold, such as how rings were grouped or which
 * foreign members stood there, goes into `hints` for the writer. Unusable input throws Refusal,
 * which passes through the nested calls, so one unsound member refuses the whole collection.
 */
#include <limits>

#include "engine/feature/geojson/extent.h"
#include "engine/feature/geojson/geometries.h"
#include "engine/feature/geometry/dynamic.h"
#include "engine/feature/geometry/entity.h"
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/pit.h"
#include "engine/feature/geometry/polyline.h"

namespace KyC::GeoJson {
namespace {

// Of geometries in geometries, which everything walks recursively.
constexpr int kMaxNesting = 16;

KyRef<KyGeometry> Read(const KyJson& source, const KyJson& settings, KyJson& hints, int nesting);

// Null if the settings name no kind that is known.
KyRef<KyGeometry> CreateNamedKind(const KyJson& settings) {
  const KyJson& kind = Member(settings, "kind");
  return kind.is_number_integer() ? KyGeometry::Create(static_cast<KyGeometry::Type>(kind.get<int>()))
                                  : nullptr;
}

// A null geometry matches nothing, since a dynamic_cast of null gives null. Derived kinds match
// too, so asking for KyGeoPoint3D also admits KyGeoDynamicPoint3D.
template <class... Kinds>
bool IsOneOf(const KyGeometry* geometry) {
  return (... || dynamic_cast<const Kinds*>(geometry));
}

// The named kind if it can have that shape, else the shape's plain one.
KyRef<KyGeometry> Create(const Shape& shape, const KyJson& settings) {
  const KyRef<KyGeometry> named = CreateNamedKind(settings);
  if (shape.family == Shape::Family::kPolygon) {
    return IsOneOf<KyGeoPolygon3D, KyGeoPit>(named.get()) ? named : new KyGeoPolygon3D;
  }
  if (shape.family == Shape::Family::kLine) {
    // SetRoute reads just paths[0], so two or more lines become a polyline with as many parts,
    // even if the settings name a dynamic route.
    return IsOneOf<KyGeoDynamicRoute>(named.get()) && shape.paths.size() < 2 ? named : new KyGeoPolyline3D;
  }
  if (shape.multi) return new KyGeoMultiGeometry;
  return IsOneOf<KyGeoPoint3D, KyGeoEntity>(named.get()) ? named : new KyGeoPoint3D;
}

void Load(KyGeometry& geometry, const KyJson& settings) {
  // Reading from a stream changes nothing.
  geometry.Load(KyStream(const_cast<KyJson&>(settings)));
}

void SetParts(KyPartedGeometry& geometry, Shape& shape, const KyJson& settings) {
  // Stored parts win over the coordinates, which may lack some of them or have them in another
  // order.
  if (settings.contains("parts"))
    return geometry.SetParts(ReadPaths(Member(settings, "parts"), shape.heights));
  // Reopens rings that were closed only for the file: with "open": [1] the second ring loses its
  // repeated last place. Indexes beyond the paths are skipped.
  for (const KyJson& index : Member(settings, "open")) {
    if (!index.is_number_unsigned() || index.get<size_t>() >= shape.paths.size()) continue;
    KyPath& ring = shape.paths[index.get<size_t>()];
    if (IsClosed(ring)) ring.pop_back();
  }
  geometry.SetParts(std::move(shape.paths));
}

// A point without coordinates is nowhere.
void SetPosition(KyGeometry& geometry, const Shape& shape) {
  constexpr double kNowhere = std::numeric_limits<double>::quiet_NaN();
  // A NaN place is written back as empty coordinates, because AddPlace leaves out what is not
  // finite.
  const KyPoint3d place = shape.paths.empty() ? KyPoint3d{kNowhere, kNowhere} : shape.paths[0][0];
  // A dynamic point's route, read with its settings, keeps its own places.
  if (auto* point = dynamic_cast<KyGeoPoint3D*>(&geometry)) return point->SetPosition(place);
  geometry.MapPlaces([&](const KyPoint3d&) { return place; });
}

void AddPoints(KyGeoMultiGeometry& multi, const Shape& shape) {
  for (const KyPath& path : shape.paths) {
    const auto point = MakeRef<KyGeoPoint3D>();
    point->SetPosition(path[0]);
    multi.AddMember(point);
  }
}

void SetRoute(KyGeoDynamicRoute& dynamic, const Shape& shape) {
  if (shape.paths.empty()) return;
  // The route loaded from the settings may hold more than places, such as speeds, so it is kept,
  // and the line fills it only when it has no points.
  KyRoute route = dynamic.GetRoute() ? *dynamic.GetRoute() : KyRoute();
  if (route.GetCount() > 0) return;
  for (const auto& [x, y, z] : shape.paths[0]) route.Add({x, y, z});
  dynamic.SetRoute(&route);
}

void SetActor(KyGeoDynamicRoute& dynamic, const KyJson& settings, int nesting) {
  if (!settings.is_object()) return;
  static const KyJson origin = {{"type", "Point"}, {"coordinates", {0, 0}}};
  const KyJson& source = Member(settings, "geometry");
  KyJson hints;
  // An actor without a geometry of its own becomes a point at 0, 0. Its nesting counts on from the
  // route's, so kMaxNesting bounds actors as well as collections.
  const KyRef<KyGeometry> actor = Read(source.is_null() ? origin : source, settings, hints, nesting + 1);
  // SetActorGeometry would only report this and keep the actor it had, so the refusal has to come
  // first.
  if (actor->GetType() == KyGeoDynamicRoute::kType) throw Refusal{"a dynamic route cannot be an actor"};
  dynamic.SetActorGeometry(actor.get());
}

void SetPolygon(KyGeoPit& pit, Shape& shape, const KyJson& pitSettings) {
  const KyJson& settings = Member(pitSettings, "polygon");
  // Neither settings nor rings means a pit without a polygon. An empty settings object still makes
  // one, which is how FillWithPit keeps a polygon without places.
  if (settings.is_null() && shape.paths.empty()) return;
  auto polygon = boost::dynamic_pointer_cast<KyGeoPolygon3D>(CreateNamedKind(settings));
  if (!polygon) polygon = new KyGeoPolygon3D;
  Load(*polygon, settings);
  SetParts(*polygon, shape, settings);
  pit.SetPitPolygonCopy(polygon.get());
}

KyRef<KyGeometry> ReadSingle(const KyJson& source, const KyJson& settings, KyJson& hints, int nesting) {
  Shape shape = ReadShape(source);
  if (shape.family == Shape::Family::kPolygon && shape.paths.size() > 1) {
    // Taken before SetParts moves the paths away. Two polygons, the first with one hole, give
    // ringCounts [2, 1].
    hints["ringCounts"] = shape.ringCounts;
    hints["fingerprint"] = Fingerprint(shape.paths);
  }
  KyRef<KyGeometry> geometry = Create(shape, settings);
  Load(*geometry, settings);
  if (auto* parted = dynamic_cast<KyPartedGeometry*>(geometry.get())) {
    SetParts(*parted, shape, settings);
  } else if (auto* multi = dynamic_cast<KyGeoMultiGeometry*>(geometry.get())) {
    AddPoints(*multi, shape);
  } else if (auto* pit = dynamic_cast<KyGeoPit*>(geometry.get())) {
    SetPolygon(*pit, shape, settings);
  } else if (auto* dynamic = dynamic_cast<KyGeoDynamicRoute*>(geometry.get())) {
    SetRoute(*dynamic, shape);
    SetActor(*dynamic, Member(settings, "actor"), nesting);
  } else {
    SetPosition(*geometry, shape);
  }
  if (shape.multi) hints["multi"] = true;
  // Asked only after SetParts, because heights in the stored parts count too.
  if (shape.heights) hints["heights"] = true;
  return geometry;
}

KyRef<KyGeometry> ReadCollection(const KyJson& source, const KyJson& settings, KyJson& hints, int nesting) {
  const KyJson& members = Member(source, "geometries");
  if (!members.is_array()) throw Refusal{"a geometry collection has no list of geometries"};
  const auto multi = MakeRef<KyGeoMultiGeometry>();
  Load(*multi, settings);
  // Indexing this array at its end adds an entry, so each member gets its own hints at its own
  // index.
  KyJson& memberHints = hints["members"] = KyJson::array();
  for (size_t i = 0; i < members.size(); ++i) {
    multi->AddMember(Read(members[i], Element(Member(settings, "members"), i), memberHints[i], nesting + 1));
  }
  return multi;
}

KyRef<KyGeometry> Read(const KyJson& source, const KyJson& settings, KyJson& hints, int nesting) {
  // The outermost geometry is at 0, so 16 still passes and 17 is refused.
  if (nesting > kMaxNesting) throw Refusal{"geometries are nested too deeply"};
  CheckCrs(source);
  const bool isCollection = Member(source, "type") == "GeometryCollection";
  KyRef<KyGeometry> geometry = (isCollection ? ReadCollection : ReadSingle)(source, settings, hints, nesting);
  KyJson foreign = KyJson::object();
  AppendAllBut(foreign, source, {"type", "coordinates", "geometries"});
  if (!foreign.empty()) hints["foreign"] = std::move(foreign);
  return geometry;
}

}  // namespace

KyRef<KyGeometry> ReadGeometry(const KyJson& source, const KyJson& settings, KyJson& hints) {
  return Read(source, settings, hints, 0);
}

}  // namespace KyC::GeoJson
