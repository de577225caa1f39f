// A Terrarium tile decodes or is refused, and answers heights anywhere without reading beyond itself.

#include "engine/render/terrain/terrarium_tile.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::shared_ptr<const KyC::KyTerrariumTile> tile =
      KyC::KyTerrariumTile::Decode({data, size}, "fuzzed");
  if (!tile) return 0;
  for (double across = -0.1; across <= 1.1; across += 0.05) {
    for (double down = -0.1; down <= 1.1; down += 0.05) tile->HeightAt(across, down);
  }
  return 0;
}
