#define CUT
#include "ground_fragment.glsl"
