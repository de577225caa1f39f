#include "depth.glsl"

// Premultiplied.
uniform vec4 seenColor;
uniform vec4 hiddenColor;

in float ahead;
in float seenShare;
out vec4 fragment;

// The analyses' meshes are finer or coarser than the ground's, so they keep a little ahead of it, lest the
// ground's triangles poke through theirs.
const float kAheadOfGround = 0.99;

void main() {
  fragment = seenShare >= 0.5 ? seenColor : hiddenColor;
  gl_FragDepth = depthAt(ahead * kAheadOfGround);
}
