#include "depth.glsl"
#include "world.glsl"

uniform sampler2D image;  // premultiplied
uniform float additive;   // 1 where colours add up as light does

in vec2 uv;
in vec4 tint;
in float ahead;
out vec4 fragment;

void main() {
  vec4 lit = texture(image, uv) * premultiplied(tint);
  if (lit.a <= 0.0 && lit.r + lit.g + lit.b <= 0.0) discard;
  fragment = vec4(lit.rgb, lit.a * (1.0 - additive));
  gl_FragDepth = depthAt(ahead);
}
