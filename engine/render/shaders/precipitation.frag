#include "depth.glsl"

uniform vec4 color;  // straight alpha
uniform float flakeSize;

in float fade;
in float ahead;
out vec4 fragment;

void main() {
  float alpha = color.a * fade;
  // A flake is a soft disc; a streak is a line.
  if (flakeSize > 0.0) alpha *= 1.0 - smoothstep(0.2, 1.0, 2.0 * length(gl_PointCoord - 0.5));
  fragment = vec4(color.rgb * alpha, alpha);
  gl_FragDepth = depthAt(ahead);
}
