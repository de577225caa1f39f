#include "world.glsl"

layout(location = 0) in vec3 high;
layout(location = 1) in vec3 low;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

out vec3 inImage;  // and the distance ahead
flat out vec4 tint;

void main() {
  gl_Position = eyeToClip * vec4(relativeToEye(high, low), 1.0);
  inImage = vec3(uv, gl_Position.w);
  tint = premultiplied(color);
}
