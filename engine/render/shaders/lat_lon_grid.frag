#include "globe_hit.glsl"
#include "sheet.glsl"

uniform float eyeAbove;
uniform float spacing;  // degrees between lines

out vec4 fragment;

const vec4 kLine = vec4(1.0, 0.95, 0.75, 0.7);  // straight alpha
const float kPixels = 1.2;                      // the width of a line

void main() {
  float along = hitSphere(eyeAbove);
  if (along <= 0.0) discard;
  vec3 point = eye + ray * along;
  vec2 degrees = (pictureAt(point) - 0.5) * vec2(360.0, -180.0);
  vec2 cells = degrees / spacing;
  // Longitudes jump at the date line; the same place half a turn round does not.
  vec2 turned = vec2(mod(degrees.x + 360.0, 360.0), degrees.y) / spacing;
  vec2 perPixel = min(fwidth(cells), fwidth(turned));
  vec2 pixelsOff = abs(fract(cells + 0.5) - 0.5) / max(perPixel, vec2(1e-6));
  float line = 1.0 - smoothstep(0.5 * kPixels - 0.5, 0.5 * kPixels + 0.5, min(pixelsOff.x, pixelsOff.y));
  if (line <= 0.0) discard;
  float alpha = kLine.a * line;
  fragment = vec4(kLine.rgb * alpha, alpha);
  gl_FragDepth = sheetDepthAt(along * kEarthRadius);
}
