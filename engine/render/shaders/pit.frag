#include "depth.glsl"

uniform sampler2D dirt;
uniform vec4 scale;  // metres or repeats across and down, and 1 for each that counts metres

in vec4 fromEye;
in vec4 place;
in float light;
out vec4 fragment;

void main() {
  vec2 size = max(scale.xy, vec2(1e-6));
  vec2 uv = mix(place.zw * size, place.xy / size, scale.zw);
  fragment = vec4(texture(dirt, uv).rgb * light, 1.0);
  gl_FragDepth = depthAt(fromEye.w);
}
