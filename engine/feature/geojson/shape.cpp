/*
 * Converts between GeoJSON's coordinates and Shape, which holds points, lines and polygons alike
 * as a flat list of paths. ReadShape splits the type into "Multi" and a family, then lets
 * ReadElement append the paths of each element; WriteShape goes the other way. For polygons the
 * flat list loses which ring belongs to which, so ringCounts keeps it and must stay in step with
 * the paths. Coordinates of the wrong form throw Refusal.
 */
#include "engine/feature/geojson/shape.h"

#include <algorithm>
#include <array>

namespace KyC::GeoJson {
namespace {

// In the order of Shape::Family, because indexes here are cast to the enum and back.
constexpr std::array<std::string_view, 3> kFamilyNames = {"Point", "LineString", "Polygon"};
constexpr std::string_view kMulti = "Multi";

const KyJson& AsList(const KyJson& value) {
  if (!value.is_array()) throw Refusal{"the coordinates do not fit the geometry's type"};
  return value;
}

KyPoint3d ReadPosition(const KyJson& position, bool& heights) {
  const bool numbers = std::all_of(AsList(position).begin(), position.end(), std::mem_fn(&KyJson::is_number));
  if (!numbers || position.size() < 2) throw Refusal{"a position is not two or three numbers"};
  // Set by a third number even if it is 0, and never cleared, so one such position marks the whole
  // shape.
  heights = heights || position.size() > 2;
  return {position[0].get<double>(), position[1].get<double>(),
          position.size() > 2 ? position[2].get<double>() : 0};
}

KyPath ReadPath(const KyJson& positions, bool& heights) {
  KyPath path;
  path.reserve(positions.size());
  for (const KyJson& position : AsList(positions)) path.push_back(ReadPosition(position, heights));
  return path;
}

// One point, line or polygon.
void ReadElement(const KyJson& coordinates, Shape& shape) {
  // An empty element adds no path, so paths[i][0] exists for every path read.
  if (AsList(coordinates).empty()) return;
  switch (shape.family) {
    case Shape::Family::kPoint:
      return shape.paths.push_back({ReadPosition(coordinates, shape.heights)});
    case Shape::Family::kLine:
      return shape.paths.push_back(ReadPath(coordinates, shape.heights));
    case Shape::Family::kPolygon:
      const std::vector<KyPath> rings = ReadPaths(coordinates, shape.heights);
      shape.paths.insert(shape.paths.end(), rings.begin(), rings.end());
      // ReadPaths has dropped empty rings, so the counts add up to the number of paths.
      if (!rings.empty()) shape.ringCounts.push_back(rings.size());
  }
}

bool HasHeight(const KyPath& path) {
  return std::any_of(path.begin(), path.end(), [](const KyPoint3d& place) { return place.z != 0; });
}

}  // namespace

std::vector<KyPath> ReadPaths(const KyJson& list, bool& heights) {
  std::vector<KyPath> paths;
  for (const KyJson& positions : AsList(list)) {
    if (!AsList(positions).empty()) paths.push_back(ReadPath(positions, heights));
  }
  return paths;
}

KyJson WritePaths(const std::vector<KyPath>& paths, bool heights) {
  // One height that is not 0 gives every position three numbers, so that a list is never mixed.
  heights = heights || std::any_of(paths.begin(), paths.end(), HasHeight);
  KyJson list = KyJson::array();
  for (const KyPath& path : paths) {
    KyJson& positions = list.emplace_back(KyJson::array());
    for (const auto& [x, y, z] : path) positions.push_back(heights ? KyJson{x, y, z} : KyJson{x, y});
  }
  return list;
}

Shape ReadShape(const KyJson& geometry) {
  const KyJson& type = Member(geometry, "type");
  std::string_view name = type.is_string() ? type.get_ref<const std::string&>() : std::string_view();
  Shape shape{.multi = name.starts_with(kMulti)};
  // "MultiPoint" leaves "Point". A bare "Multi" leaves an empty name, which is no family and is
  // refused below.
  if (shape.multi) name.remove_prefix(kMulti.size());
  const auto family = std::find(kFamilyNames.begin(), kFamilyNames.end(), name);
  if (family == kFamilyNames.end()) throw Refusal{"the type is not one of GeoJSON's"};
  shape.family = static_cast<Shape::Family>(family - kFamilyNames.begin());

  const KyJson& coordinates = AsList(Member(geometry, "coordinates"));
  if (shape.multi) {
    for (const KyJson& element : coordinates) ReadElement(element, shape);
  } else {
    ReadElement(coordinates, shape);
  }
  return shape;
}

KyJson WriteShape(const Shape& shape) {
  KyJson paths = WritePaths(shape.paths, shape.heights);
  KyJson elements = KyJson::array();
  if (shape.family == Shape::Family::kPolygon) {
    size_t next = 0;
    // With counts [2, 1] the first polygon takes paths 0 and 1 and the second takes path 2. The
    // counts must not add up to more than there are paths.
    for (const size_t count : shape.ringCounts) {
      KyJson& rings = elements.emplace_back(KyJson::array());
      while (rings.size() < count) rings.push_back(std::move(paths[next++]));
    }
  } else {
    for (KyJson& path : paths)
      elements.push_back(std::move(shape.family == Shape::Family::kPoint ? path[0] : path));
  }

  // Two elements need a Multi type even if the shape was not read as one. A single type without
  // elements gets an empty list as its coordinates.
  const bool multi = shape.multi || elements.size() > 1;
  KyJson geometry = {
      {"type", std::string(multi ? kMulti : "").append(kFamilyNames[static_cast<size_t>(shape.family)])}};
  Append(geometry, "coordinates", std::move(multi || elements.empty() ? elements : elements[0]));
  return geometry;
}

}  // namespace KyC::GeoJson
