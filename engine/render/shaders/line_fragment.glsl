// The fragments of lines; line.frag, or line_overlay.frag for lines that no depth concerns.
#include "dashes.glsl"
#include "depth.glsl"
#include "world.glsl"
#include "ribbon_fragment.glsl"

flat in vec4 tint;
flat in vec3 pen;
out vec4 fragment;

float pixelsToDash(int type) {
  const float kLeastUnit = 2.0;  // pixels; finer dashes would blur
  float unit = max(pen.x, kLeastUnit) * focusScale * exp2(floor(doublings()));
  return toNearestDash(type, periodsAlong(unit * dashPeriod(type))) * unit / trackScale();
}

void main() {
  vec2 fromMiddle = vec2(spot.x, max(max(spot.y, spot.z), 0.0)) / spot.w;
  int type = int(pen.y);
  if (type != kSolid) fromMiddle.y = max(fromMiddle.y, pixelsToDash(type));

  float shown = isBeyondHorizon() ? 0.0 : clamp(spot.w / pen.z - 1.0, 0.0, min(pen.x * pixelRatio, 1.0));
  fragment = tint * (shown * coverage(pen.x / 2.0 - length(fromMiddle)));
#ifndef OVERLAY
  gl_FragDepth = depthAt(clearDistance());
#endif
}
