// Symbols at pixels of the screen, as the head-up display draws them.

uniform vec2 screenSize;
uniform vec2 origin;    // of the offsets, in CSS pixels from the top left corner
uniform float opacity;  // the control's

// The fragment of a colour with straight alpha.
vec4 premultiplied(vec4 color) {
  return vec4(color.rgb, 1.0) * (color.a * opacity);
}

#include "symbol_ink.glsl"

layout(location = 2) in vec4 offsets;

void main() {
  vec2 pixel = origin + (offsets.xy + offsets.zw) / kStepsPerPixel;
  gl_Position = vec4((pixel / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
  passInk(1.0);
}
