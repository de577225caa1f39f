#include "sheet.glsl"

in float ahead;
flat in vec4 tint;
out vec4 fragment;

void main() {
  fragment = tint;
  gl_FragDepth = sheetDepthAt(ahead);
}
