#include "world.glsl"

layout(location = 0) in vec3 high;
layout(location = 1) in vec3 low;
layout(location = 2) in vec4 color;

out float ahead;
flat out vec4 tint;

void main() {
  gl_Position = eyeToClip * vec4(relativeToEye(high, low), 1.0);
  ahead = gl_Position.w;
  tint = premultiplied(color);
}
