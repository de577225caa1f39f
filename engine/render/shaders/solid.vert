#include "world.glsl"

layout(location = 0) in vec3 high;
layout(location = 1) in vec3 low;
layout(location = 2) in vec4 packedNormal;
layout(location = 3) in vec4 color;
layout(location = 4) in float clipAbove;

out vec4 fromEye;  // and the distance ahead
out vec3 normal;
out vec4 tint;
out float gloss;
out float aboveClip;

void main() {
  vec3 relative = relativeToEye(high, low);
  gl_Position = eyeToClip * vec4(relative, 1.0);
  fromEye = vec4(relative, gl_Position.w);
  normal = packedNormal.xyz * 2.0 - 1.0;
  tint = color;
  gloss = packedNormal.w;
  aboveClip = clipAbove;
}
