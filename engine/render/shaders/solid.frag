#include "depth.glsl"
#include "world.glsl"

in vec4 fromEye;
in vec3 normal;
in vec4 tint;
in float gloss;
in float aboveClip;  // where positive, a growing body has not yet reached
out vec4 fragment;

// With a glint, and darker toward the silhouette, which sets a round body off from its neighbours.
vec3 polished(vec3 color, vec3 facing) {
  vec3 toEye = -normalize(fromEye.xyz);
  float glint = pow(max(dot(facing, normalize(light + toEye)), 0.0), 28.0);
  return mix(color * (0.72 + 0.33 * abs(dot(facing, toEye))), vec3(1.0), 0.4 * glint);
}

void main() {
  if (aboveClip > 0.0) discard;
  vec3 facing = normalize(gl_FrontFacing ? normal : -normal);
  vec3 color = tint.rgb * shading(facing);
  if (gloss > 0.0) color = mix(color, polished(color, facing), gloss);
  fragment = premultiplied(vec4(color, tint.a));
  gl_FragDepth = depthAt(fromEye.w);
}
