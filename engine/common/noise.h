#pragma once

namespace KyC {

// Smooth noise of roughly -1 to 1 that repeats with period 1 along every axis. The coarsest of its `octaves`
// has `cells` (a power of two) features to the period; each further one is twice as fine and `falloff` as
// strong.
float TilingNoise(float x, float y, float z, int cells, int octaves, float falloff = 0.5f);

}  // namespace KyC
