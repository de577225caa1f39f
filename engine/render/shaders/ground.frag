#include "ground_fragment.glsl"
