#include "depth.glsl"
#include "world.glsl"

in vec4 fromEye;
in vec3 normal;
in vec4 tint;
out vec4 fragment;

void main() {
  vec3 facing = normalize(gl_FrontFacing ? normal : -normal);
  fragment = premultiplied(vec4(tint.rgb * shading(facing), tint.a));
  gl_FragDepth = depthAt(fromEye.w);
}
