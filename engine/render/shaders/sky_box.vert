#include "screen_ray.glsl"
