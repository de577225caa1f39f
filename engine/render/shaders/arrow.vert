#include "world.glsl"
#include "ribbon.glsl"

uniform float seconds;

// See KyArrowLook.
layout(location = 5) in vec4 color;
layout(location = 6) in vec4 outlineColor;
layout(location = 7) in vec4 choices;
layout(location = 8) in vec4 sizes;
layout(location = 9) in vec4 rhythm;
layout(location = 10) in vec4 setting;

flat out vec4 fill;
flat out vec4 outline;
flat out vec4 kind;     // shape, outline type, whether in pixels, and 1 or -1 for the direction
flat out vec4 figure;   // the body's length and half width, and the head's
flat out vec4 row;      // period, periods travelled, outline width, and pixels of clearance beside the line
flat out vec4 shownAt;  // least and greatest distance; the pipe's radius, also as a share of its distance
out vec3 fromEye;

void main() {
  fill = premultiplied(color);
  outline = premultiplied(outlineColor);
  kind = round(choices * 255.0);
  kind.w = 1.0 - 2.0 * kind.w;
  figure = sizes * vec4(1.0, 0.5, 1.0, 0.5);

  float period = sizes.x + sizes.z + rhythm.x;
  float time = rhythm.z > 0.0 ? floor(seconds / rhythm.z) * rhythm.z : seconds;
  row = vec4(period, time * rhythm.y / period, rhythm.w, setting.z);

  float reach = max(figure.y, figure.w) * (setting.z > 0.0 ? 2.0 : 1.0);
  fromEye = placeRibbon(reach * kind.z + row.z + row.w + 1.0, reach * (1.0 - kind.z), 0.0);

  float toAxis = length(cross(fromEye, normalize(isAtEnd() ? arriving : leaving)));
  shownAt = vec4(setting.xyw, setting.w / max(toAxis, 1e-6));
}
