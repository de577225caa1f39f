#pragma once

#include "engine/feature/geojson/json.h"
#include "engine/feature/geometry/polygon.h"

namespace KyC::GeoJson {

// What a GeoJSON geometry other than a collection says.
struct Shape {
  enum class Family { kPoint, kLine, kPolygon };

  Family family = Family::kPoint;
  bool multi = false;                   // even if there is only one
  bool heights = false;                 // even if all are 0
  std::vector<KyPath> paths = {};       // each point, line or ring; none is empty
  std::vector<size_t> ringCounts = {};  // of each polygon
};

Shape ReadShape(const KyJson& geometry);
KyJson WriteShape(const Shape& shape);

// A list of lists of positions.
std::vector<KyPath> ReadPaths(const KyJson& list, bool& heights);
KyJson WritePaths(const std::vector<KyPath>& paths, bool heights);

}  // namespace KyC::GeoJson
