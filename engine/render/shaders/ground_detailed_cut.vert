#define DETAILED
#include "ground_vertex.glsl"
