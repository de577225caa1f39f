#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/feature/feature_store.h"

namespace KyC {

// Adds the text's features to `store`. If it is not GeoJSON throughout, this adds nothing, reports why under
// `name`, and answers false.
bool ReadGeoJson(std::string_view text, const KyString& name, KyFeatureStore& store);

std::string WriteGeoJson(const KyFeatureStore& store);
// With `remainder` in place of what the store's file said beside the features.
std::string WriteGeoJson(const KyFeatureStore& store, const KyJsonText& remainder);

// The points of a text from elsewhere, to be shown and neither edited nor saved: a feature for each Point or
// MultiPoint feature, with its name, description and fields, whose places are markers that show its name.
// Other features, and those that are not sound, are left out. Nothing, with the reason reported under
// `name`, if the text is not GeoJSON features.
std::optional<KyFeatureArray> ReadGeoJsonPoints(std::string_view text, const KyString& name);

}  // namespace KyC
