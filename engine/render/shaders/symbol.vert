#include "depth.glsl"
#include "world.glsl"
#include "symbol_ink.glsl"

uniform vec3 pixelRight;  // what a step of one pixel adds to a ray that reaches one metre ahead
uniform vec3 pixelDown;

layout(location = 0) in vec3 high;
layout(location = 1) in vec3 low;
layout(location = 2) in vec4 offsets;

const float kInFront = 1e-5;  // of everything, but not clipped
const int kDepthTest = 1;
const int kShrinks = 2;
const int kOriginShrinks = 4;

// Whether the line of sight dips below the ground, and below both its ends.
bool isBehindEarth(vec3 relative) {
  const float kEarthRadius = 6378137.0;
  const float kRounding = 2.0;
  float lowest = clamp(-dot(eyeHigh, relative) / dot(relative, relative), 0.0, 1.0);
  float limit = min(kEarthRadius, min(length(eyeHigh), length(high)));
  return length(eyeHigh + lowest * relative) < limit - kRounding;
}

// What reaches below the anchor comes forward, so that the ground or roof that it stands on does not cut it
// off. The exponential makes the depth linear, and keeps it in front of that level between the corners too.
float depthOfCorner(vec3 relative, float ahead, vec2 offset) {
  const float kLead = 0.99;
  const float kMaxPull = 2.0;
  float drop = dot(relative, high);
  float pull = drop < 0.0 ? ahead * dot(offset.x * pixelRight + offset.y * pixelDown, high) / drop : 0.0;
  return depthAt(ahead * kLead * exp(-clamp(pull, 0.0, kMaxPull)));
}

void main() {
  vec3 relative = relativeToEye(high, low);
  vec4 clip = eyeToClip * vec4(relative, 1.0);
  int flags = int(packedEdge.w);

  float shrinkage = pow(max(clip.w / 1000.0, 1.0), -0.15);  // as ShrinkageAt in avoidance.cpp
  float scale = (flags & kShrinks) == 0 ? 1.0 : shrinkage;
  float originScale = (flags & kOriginShrinks) == 0 ? 1.0 : shrinkage;
  vec2 offset = (offsets.xy * originScale + offsets.zw * scale) / kStepsPerPixel;

  // On a whole device pixel, icons and letters are sharp and do not shimmer.
  vec2 anchor = floor((clip.xy / clip.w + 1.0) * 0.5 * screen.xy * pixelRatio + 0.51) / pixelRatio;
  vec2 position = (anchor + vec2(offset.x, -offset.y)) / screen.xy * 2.0 - 1.0;
  float depth = (flags & kDepthTest) == 0 ? kInFront : depthOfCorner(relative, clip.w, offset);
  bool hidden = clip.w <= 0.0 || isBehindEarth(relative);
  gl_Position = hidden ? vec4(2.0, 2.0, 2.0, 1.0) : vec4(position, depth * 2.0 - 1.0, 1.0);
  passInk(scale);
}
