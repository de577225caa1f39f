#include "symbol_fragment.glsl"
