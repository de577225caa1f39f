/*
 * Leaves the store untouched: any non-empty text succeeds, and writing gives "{}".
 */
#include "engine/feature/geojson/geojson.h"

namespace KyC {
bool ReadGeoJson(std::string_view text, const KyString&, KyFeatureStore&) { return !text.empty(); }
std::string WriteGeoJson(const KyFeatureStore&) { return "{}"; }
}  // namespace KyC
