#pragma once

#include "engine/feature/geojson/json.h"
#include "engine/feature/geometry/geometry.h"

// The members `crs` and `bbox`, which any GeoJSON object may have.

namespace KyC::GeoJson {

// Refuses an object whose coordinates are not longitude and latitude.
void CheckCrs(const KyJson& object);

// False if the object has a box that does not hold the geometry: that would mislead other tools.
bool FitsBox(const KyGeometry& geometry, const KyJson& object);
void DropBox(KyJson& json);

}  // namespace KyC::GeoJson
