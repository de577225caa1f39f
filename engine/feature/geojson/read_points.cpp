/*
 * Reads the points of a GeoJSON text as features with markers that bear the feature's name, and
 * passes over everything that is not a point. ReadAll checks the root and gives ReadFeatures a
 * list, ReadPointFeature builds each feature, and ReadPoints makes its geometry. Refusal works on
 * two levels: inside a feature it costs only that feature, while in the root it ends the reading
 * and ReadGeoJsonPoints reports it.
 */
#include "engine/feature/geojson/extent.h"
#include "engine/feature/geojson/geojson.h"
#include "engine/feature/geojson/properties.h"
#include "engine/feature/geojson/shape.h"
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/point.h"
#include "platform/system.h"

// Only what GeoJSON itself says is read: a file from elsewhere names no styles, models or images here.

namespace KyC::GeoJson {
namespace {

KyRef<KyGeometry> MarkerAt(const KyPoint3d& place, const KyString& text) {
  const auto marker = MakeRef<KyGeoMarker>();
  marker->SetPosition(place);
  marker->SetText(text);
  return marker;
}

// Null for any other geometry, and for points without places.
KyRef<KyGeometry> ReadPoints(const KyJson& geometry, const KyString& text) {
  const KyJson& type = Member(geometry, "type");
  // Other types leave before ReadShape, so their coordinates are not checked at all.
  if (type != "Point" && type != "MultiPoint") return nullptr;
  const Shape shape = ReadShape(geometry);
  if (shape.paths.empty()) return nullptr;
  if (!shape.multi) return MarkerAt(shape.paths[0][0], text);
  const auto multi = MakeRef<KyGeoMultiGeometry>();
  // Each place gets a marker of its own with the same text.
  for (const KyPath& path : shape.paths) multi->AddMember(MarkerAt(path[0], text));
  return multi;
}

KyRef<KyFeature> ReadPointFeature(const KyJson& source) {
  if (Member(source, "type") != "Feature") return nullptr;
  CheckCrs(source);
  auto feature = MakeRef<KyFeature>();
  ReadProperties(Member(source, "properties"), *feature);
  // Needs the properties read first, since the markers take their text from the feature's name.
  KyRef<KyGeometry> points = ReadPoints(Member(source, "geometry"), feature->GetName());
  if (!points) return nullptr;
  feature->SetGeometryDirectly(std::move(points));
  return feature;
}

KyFeatureArray ReadFeatures(const KyJson& features) {
  if (!features.is_array()) throw Refusal{"it has no list of features"};
  KyFeatureArray points;
  for (const KyJson& source : features) {
    try {
      if (KyRef<KyFeature> feature = ReadPointFeature(source)) points.push_back(std::move(feature));
    } catch (const Refusal&) {
      // One unsound feature leaves the others as they are.
    }
  }
  return points;
}

KyFeatureArray ReadAll(std::string_view text) {
  size_t spareDepth = 0;
  const KyJson root = Parse(text, spareDepth);
  CheckCrs(root);
  const KyJson& type = Member(root, "type");
  // A lone feature goes through the same loop, so if it is unsound the answer is an empty list,
  // not a refusal.
  if (type == "Feature") return ReadFeatures(KyJson::array({root}));
  if (type != "FeatureCollection") throw Refusal{"it is no feature or collection of them"};
  return ReadFeatures(Member(root, "features"));
}

}  // namespace
}  // namespace KyC::GeoJson

// Nullopt means that the text was refused as a whole; an empty list means that it was read but
// held no usable points.
std::optional<KyC::KyFeatureArray> KyC::ReadGeoJsonPoints(std::string_view text, const KyString& name) {
  try {
    return GeoJson::ReadAll(text);
  } catch (const GeoJson::Refusal& refusal) {
    Platform::Report("cannot read " + name.Bytes() + " as GeoJSON points: " + refusal.reason);
    return std::nullopt;
  }
}
