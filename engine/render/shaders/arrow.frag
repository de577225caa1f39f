#include "dashes.glsl"
#include "depth.glsl"
#include "world.glsl"
#include "ribbon_fragment.glsl"

// See arrow.vert.
flat in vec4 fill;
flat in vec4 outline;
flat in vec4 kind;
flat in vec4 figure;
flat in vec4 row;
flat in vec4 shownAt;
in vec3 fromEye;
out vec4 fragment;

const int kTriangle = 1;
const int kChevron = 2;

// How far outside the arrow a point is. The tip is at the origin, x points back and y to either side.
float outsideArrow(vec2 point, vec4 size) {
  int shape = int(kind.x);
  vec2 head = vec2(shape == kTriangle ? size.x + size.z : size.z, size.w);
  vec2 flank = normalize(vec2(-head.y, head.x) + 1e-6);
  float outsideFlank = max(dot(point, flank), max(point.y - head.y, -point.x));
  if (shape == kChevron) return max(outsideFlank, -dot(point - vec2(size.x, 0.0), flank));

  float outsideHead = max(outsideFlank, point.x - head.x);
  if (shape == kTriangle || size.x * size.y == 0.0) return outsideHead;
  // The body reaches into the head, so that no seam shows.
  float neck = min(dot(point, flank), head.x - point.x);
  return min(outsideHead, max(neck, max(point.y - size.y, point.x - head.x - size.x)));
}

vec4 arrowColor(vec2 point, vec4 size) {
  float outside = outsideArrow(point, size);
  float filled = coverage(-outside);
  float edged = coverage(row.z - outside) - filled;
  int type = int(kind.y);
  if (type != kSolid) {
    float unit = max(row.z, 1.0);
    edged *= coverage(unit * (0.5 - toNearestDash(type, (point.x + point.y) / (unit * dashPeriod(type)))));
  }
  return fill * filled + outline * edged;
}

// Arrows are brought forward from a pipe's axis to its near side.
float depth() {
  const float kMargin = 1.15;
  const float kMostRadii = 8.0;
  if (shownAt.z == 0.0) return depthAt(clearDistance());
  float pull = min(shownAt.w * kMargin, shownAt.z * kMostRadii / spot.w) + 2.0 / screen.z;
  return depthAt(spot.w * max(1.0 - pull, 0.0));
}

void main() {
  float range = length(fromEye);
  if (isBeyondHorizon() || range < shownAt.x || range > shownAt.y) discard;

  bool inPixels = kind.z > 0.0;
  float level = inPixels ? doublings() : 0.0;
  float thinning = exp2(floor(level));
  float period = row.x * thinning * (inPixels ? focusScale : 1.0);
  float periods = periodsAlong(period) * kind.w - mod(row.y / thinning, 2.0);
  // Each other arrow fades before the next doubling leaves it out.
  float shown = mod(round(periods), 2.0) == 0.0 ? 1.0 : min((1.0 - fract(level)) * 8.0, 1.0);

  float spacing = period / trackScale();
  float lengthScale = inPixels ? min(spacing / (figure.x + figure.z), 1.0) : 1.0 / trackScale();
  vec4 size = figure * vec2(lengthScale, inPixels ? 1.0 : screen.z / spot.w).xyxy;
  float aside = row.w > 0.0 ? row.w + max(size.y, size.w) : 0.0;
  vec2 point = vec2((size.x + size.z) / 2.0 - (periods - round(periods)) * spacing, abs(spot.x / spot.w + aside));

  // Arrows too small to make out would only darken the line with their outlines.
  fragment = arrowColor(point, size) * (shown * smoothstep(1.0, 4.0, size.x + size.z));
  gl_FragDepth = depth();
}
