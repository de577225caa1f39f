// For lines drawn with neither depth test nor depth write, which need no depth worked out.
#define OVERLAY
#include "line_fragment.glsl"
