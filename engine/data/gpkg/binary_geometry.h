#pragma once

#include <optional>

#include "engine/common/rect2d.h"
#include "engine/data/gpkg/wkb.h"

// A GeoPackage's geometry: a header (its system of coordinates, whether it is empty, and perhaps its box),
// then its well-known binary.

namespace KyC::Gpkg {

// The only system of coordinates read and written: longitude and latitude on WGS 84.
inline constexpr std::int32_t kLongitudeLatitude = 4326;

struct Envelope {
  bool empty = true;
  KyRect2d box;
};

// Throws GeoJson::Refusal for what is not a geometry of those that WriteWkb writes.
std::vector<std::uint8_t> WriteBinaryGeometry(const KyJson& geometry);
// Gives the geometry's system of coordinates in `srsId`. Throws GeoJson::Refusal for what is not one whole
// geometry.
KyJson ReadBinaryGeometry(std::span<const std::uint8_t> bytes, std::int32_t& srsId);

// The box that the header holds, or else the one that the geometry spans. Nothing for what is no geometry.
std::optional<Envelope> ReadEnvelope(std::span<const std::uint8_t> bytes);

}  // namespace KyC::Gpkg
