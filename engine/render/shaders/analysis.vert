#include "world.glsl"

layout(location = 0) in vec3 high;
layout(location = 1) in vec3 low;
layout(location = 2) in float seen;

out float ahead;
out float seenShare;

void main() {
  gl_Position = eyeToClip * vec4(relativeToEye(high, low), 1.0);
  ahead = gl_Position.w;
  seenShare = seen;
}
