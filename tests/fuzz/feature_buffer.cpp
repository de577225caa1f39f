// Unpacks compressed feature buffers: whatever is not refused is a list of loose features.

#include "engine/feature/toolkit/feature_buffer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::optional<KyC::KyFeatureArray> features = KyC::UncompressBufferToFeatureList(data, size);
  if (!features) return 0;
  for (const KyC::KyRef<KyC::KyFeature>& feature : *features) {
    if (feature->GetStore()) std::abort();
  }
  return 0;
}
