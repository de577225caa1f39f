#pragma once

#include "engine/feature/feature.h"
#include "engine/feature/geojson/json.h"

namespace KyC::GeoJson {

// One feature as a GeoJSON feature. `settings` comes with what places it among the folders, and gathers what
// GeoJSON has no word for.
KyJson WriteFeature(const KyFeature& feature, KyJson settings);

}  // namespace KyC::GeoJson
