#include "ground_vertex.glsl"
