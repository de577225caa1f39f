#include "depth.glsl"
#include "world.glsl"

uniform sampler2D image;
uniform float textured;
uniform float alphaCutoff;
uniform float blended;
uniform float depthScale;

in float ahead;
in vec2 texCoord;
in vec4 multiplier;
in vec4 addend;
in vec3 frontLight;
in vec3 backLight;
in float aboveClip;  // where positive, a growing body has not yet reached
out vec4 fragment;

void main() {
  if (aboveClip > 0.0) discard;
  vec4 own = textured > 0.0 ? multiplier * texture(image, texCoord) : multiplier;
  if (own.a < alphaCutoff) discard;
  vec3 color = (own.rgb + addend.rgb) * (gl_FrontFacing ? frontLight : backLight);
  fragment = premultiplied(vec4(min(color, 1.0), addend.a * mix(1.0, own.a, blended)));
  gl_FragDepth = depthAt(ahead) * depthScale;
}
