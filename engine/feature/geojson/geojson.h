#pragma once

#include <string>
#include <string_view>

#include "engine/feature/feature_store.h"

namespace KyC {

// Adds the text's features to `store`. If it is not GeoJSON throughout, this adds nothing, reports why under
// `name`, and answers false.
bool ReadGeoJson(std::string_view text, const KyString& name, KyFeatureStore& store);

std::string WriteGeoJson(const KyFeatureStore& store);

}  // namespace KyC
