#define DETAILED
#define CUT
#include "ground_fragment.glsl"
