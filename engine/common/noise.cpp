#include "engine/common/noise.h"

#include <stb/stb_perlin.h>

namespace KyC {

float TilingNoise(float x, float y, float z, int cells, int octaves, float falloff) {
  float sum = 0;
  float strength = 1;
  for (int octave = 0; octave < octaves; ++octave, cells *= 2, strength *= falloff) {
    const auto scale = static_cast<float>(cells);
    // The noise is zero on its lattice, so each octave is moved off the others'.
    const float shift = 0.37f * static_cast<float>(octave + 1);
    sum += strength * stb_perlin_noise3_seed(x * scale + shift, y * scale + shift, z * scale + shift, cells,
                                             cells, cells, octave);
  }
  return sum;
}

}  // namespace KyC
