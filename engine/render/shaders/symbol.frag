#include "depth.glsl"

uniform sampler2D atlas;

in vec2 inAtlas;
in vec3 edge;
in vec4 fore;
in vec4 back;
in vec2 depth;
out vec4 fragment;

void main() {
  vec4 texel = textureLod(atlas, inAtlas, 0.0);
  vec2 covered = clamp(texel.a * edge.x + edge.yz, 0.0, 1.0);
  fragment = edge.x > 0.0 ? fore * covered.x + back * (covered.y - covered.x) : fore * texel;

  // What reaches below the anchor lies flat, so that the ground or roof that it stands on does not cut it off.
  const float kLead = 0.99;
  const float kMaxNearer = 8.0;
  gl_FragDepth = depthAt(depth.x * kLead / clamp(depth.y, 1.0, kMaxNearer));
}
