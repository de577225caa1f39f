#include "world.glsl"

layout(location = 0) in vec3 high;
layout(location = 1) in vec3 low;

out vec4 fromEye;  // and the distance ahead
out vec3 up;

void main() {
  vec3 relative = relativeToEye(high, low);
  gl_Position = eyeToClip * vec4(relative, 1.0);
  fromEye = vec4(relative, gl_Position.w);
  up = normalize(high);
}
