// A grid reads or is refused, and answers heights anywhere without reading beyond itself.

#include "engine/render/terrain/height_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::optional<KyC::KyHeightGrid> grid = KyC::KyHeightGrid::ParseAscii({data, size});
  if (!grid) return 0;
  const KyC::KyRect2d bounds = grid->GetBounds();
  for (double u = -0.1; u <= 1.1; u += 0.05) {
    for (double v = -0.1; v <= 1.1; v += 0.05) {
      grid->HeightAt(bounds.left + u * (bounds.right - bounds.left),
                     bounds.bottom + v * (bounds.top - bounds.bottom));
    }
  }
  return 0;
}
