// Whatever loads must save as a file that loads, and that saves as the same text again.

#include "engine/feature/geojson/geojson.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  KyC::KyFeatureStore first;
  if (!KyC::ReadGeoJson({data, size}, "input", first)) return 0;
  first.GetBounds();
  const std::string saved = KyC::WriteGeoJson(first);

  KyC::KyFeatureStore second;
  const std::string savedAgain = KyC::ReadGeoJson(saved, "saved", second) ? KyC::WriteGeoJson(second) : "";
  if (savedAgain != saved) {
    std::printf("%s\nbecame\n%s\n", saved.c_str(), savedAgain.c_str());
    std::fflush(stdout);
    std::abort();
  }
  return 0;
}
