#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/feature/geojson/json.h"

// Well-known binary in its ISO form, as GeoPackages hold it. Geometries cross as GeoJSON geometries, which
// name the same kinds: points, lines, polygons, their multi forms and collections.

namespace KyC::Gpkg {

// Little-endian. A geometry, or a member of one, has heights when any of its positions has one.
std::vector<std::uint8_t> WriteWkb(const KyJson& geometry);

// Either byte order; heights marked the ISO way or by the old high bit; measures are dropped. Throws
// GeoJson::Refusal for what is not one whole geometry of those kinds.
KyJson ReadWkb(std::span<const std::uint8_t> bytes);

}  // namespace KyC::Gpkg
