#include "depth.glsl"

uniform sampler2D soil;

in vec4 fromEye;
in vec2 imageUv;
out vec4 fragment;

void main() {
  fragment = vec4(texture(soil, imageUv).rgb, 1.0);
  gl_FragDepth = depthAt(fromEye.w);
}
