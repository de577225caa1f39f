#include "world.glsl"

uniform vec3 originHigh;  // the split world position that the offsets count from
uniform vec3 originLow;
uniform vec3 eyeRight;  // the eye's axes
uniform vec3 eyeUp;
uniform float facing;  // 0 square to the line of sight, 1 upright, 2 level

layout(location = 0) in vec3 offset;  // metres from the origin, along the world's axes
layout(location = 1) in vec2 size;    // metres
layout(location = 2) in float turn;   // radians
layout(location = 3) in vec4 color;   // straight alpha
layout(location = 4) in vec4 corner;  // x and y are 0 or 1

out vec2 uv;
out vec4 tint;
out float ahead;

void main() {
  vec3 center = relativeToEye(originHigh, originLow) + offset;
  vec3 localUp = normalize(originHigh);
  vec3 axisX = eyeRight;
  vec3 axisY = eyeUp;
  if (facing > 1.5) {
    axisX = normalize(cross(abs(localUp.z) < 0.9 ? vec3(0.0, 0.0, 1.0) : vec3(1.0, 0.0, 0.0), localUp));
    axisY = cross(localUp, axisX);
  } else if (facing > 0.5) {
    vec3 across = cross(localUp, center);
    if (length(across) > 1e-3 * length(center)) axisX = normalize(across);
    axisY = localUp;
  }
  vec2 unit = corner.xy * 2.0 - 1.0;
  vec2 spread = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * (unit * size * 0.5);
  gl_Position = eyeToClip * vec4(center + axisX * spread.x + axisY * spread.y, 1.0);
  ahead = gl_Position.w;
  uv = vec2(corner.x, 1.0 - corner.y);
  tint = color;
}
