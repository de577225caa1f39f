// Whatever reads as points must be points, each showing its feature's name.

#include <cstdio>
#include <cstdlib>

#include "engine/feature/geojson/geojson.h"
#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/point.h"

namespace {

// The cast gives null for a feature without geometry too, so that also answers false.
bool IsMarkerOf(const KyC::KyGeometry* geometry, const KyC::KyFeature& feature) {
  const auto* marker = dynamic_cast<const KyC::KyGeoMarker*>(geometry);
  return marker && marker->GetText() == feature.GetName();
}

// Accepts one marker, or a multi-geometry made of markers alone. A multi-geometry nested in
// another fails the member check.
bool ArePointsOf(const KyC::KyGeometry* geometry, const KyC::KyFeature& feature) {
  const auto* multi = dynamic_cast<const KyC::KyGeoMultiGeometry*>(geometry);
  if (!multi) return IsMarkerOf(geometry, feature);
  for (const auto& member : multi->GetMembers()) {
    if (!IsMarkerOf(member.get(), feature)) return false;
  }
  // The loop passes an empty list, which would show no point at all, so it is refused here.
  return !multi->GetMembers().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::optional<KyC::KyFeatureArray> points = KyC::ReadGeoJsonPoints({data, size}, "input");
  if (!points) return 0;
  KyC::KyFeatureStore store;
  store.AddFeatures(*points);
  store.GetBounds();
  for (const KyC::KyRef<KyC::KyFeature>& feature : *points) {
    // The store must have taken the features over, so each has to point back to it as well as show
    // its name.
    if (feature->GetStore() == &store && ArePointsOf(feature->GetGeometry(), *feature)) continue;
    std::printf("feature %lld is not points showing its name\n", static_cast<long long>(feature->GetID()));
    std::fflush(stdout);
    std::abort();
  }
  return 0;
}
