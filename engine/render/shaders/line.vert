#include "line_vertex.glsl"
