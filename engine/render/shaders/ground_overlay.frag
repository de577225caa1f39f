#include "sheet.glsl"

uniform sampler2D image;

in vec3 inImage;
flat in vec4 tint;
out vec4 fragment;

void main() {
  fragment = texture(image, inImage.xy) * tint;
  gl_FragDepth = sheetDepthAt(inImage.z);
}
