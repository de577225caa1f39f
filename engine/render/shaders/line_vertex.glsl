// The vertices of lines, for line.vert and line_overlay.vert.
#include "world.glsl"
#include "ribbon.glsl"

uniform float pixelRatio;

layout(location = 5) in vec4 color;
layout(location = 6) in vec4 bytes;  // see KyLineLook

flat out vec4 tint;
flat out vec3 pen;  // width, line type, and the distance within which it fades out

void main() {
  vec4 whole = round(bytes * 255.0);
  tint = premultiplied(color);
  pen = vec3(whole.x + whole.y / 256.0, whole.z, whole.w > 0.0 ? exp2(whole.w / 8.0 - 12.0) * screen.z / 2.0 : 1e-6);
  placeRibbon((pen.x + 1.0 / pixelRatio) / 2.0, 0.0, 1.0);
}
