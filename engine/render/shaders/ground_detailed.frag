#define DETAILED
#include "ground_fragment.glsl"
