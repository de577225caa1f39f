#pragma once

#include "engine/feature/feature.h"
#include "engine/feature/geojson/json.h"

namespace KyC::GeoJson {

// Gives the feature its name, description and fields. Answers the hints that WriteProperties needs in order
// to write them as they were.
KyJson ReadProperties(const KyJson& properties, KyFeature& feature);

KyJson WriteProperties(const KyFeature& feature, const KyJson& hints);

}  // namespace KyC::GeoJson
