#include "line_fragment.glsl"
