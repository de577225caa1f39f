// The vertex shader's half of a ribbon (ribbons.h): widens each piece of a track into a quad that faces the eye.
// Sizes on the screen are kept multiplied by the distance ahead. In that form they interpolate rightly.

layout(location = 0) in vec3 high;
layout(location = 1) in vec3 low;
layout(location = 2) in vec3 arriving;  // the step that leads to this point, or zero
layout(location = 3) in vec3 leaving;
layout(location = 4) in float start;

out vec4 spot;        // pixels to the left, before the start and past the end; then the distance ahead
out vec2 course;      // metres along the piece, and below the eye
flat out vec3 piece;  // metres along the track, its length, and the metres in a pixel one metre ahead

const float kNear = 0.05;
const float kSharpestMitre = -0.9;  // the cosine of the turn

bool isAtEnd() {
  return (gl_VertexID & 2) != 0;
}

// A step as it shows on the screen.
struct Stride {
  vec2 direction;
  float span;    // its pixels, times the distances of both ends
  float deeper;  // the change of distance
};

Stride strideOf(vec3 metres, vec4 from) {
  vec4 clip = eyeToClip * vec4(metres, 0.0);
  vec2 across = (clip.xy * from.w - from.xy * clip.w) * screen.xy * 0.5;
  float scale = max(abs(across.x), abs(across.y));
  if (scale < 1e-12) return Stride(vec2(1.0, 0.0), 1e-12, clip.w);
  vec2 direction = normalize(across / scale);
  return Stride(direction, dot(direction, across), clip.w);
}

vec2 leftOf(vec2 direction) {
  return vec2(-direction.y, direction.x);
}

// From a point to where the left edges of its two pieces meet, for a reach of 1. Zero if they have no room.
vec2 mitreOf(Stride before, Stride after, float ahead, float reach) {
  float cosine = dot(before.direction, after.direction);
  if (ahead < kNear || cosine < kSharpestMitre) return vec2(0.0);
  float room = min(before.span / max(ahead - before.deeper, kNear), after.span / max(ahead + after.deeper, kNear));
  float needed = reach * sqrt(max(1.0 - cosine, 0.0) / (1.0 + cosine));
  return room > max(needed, 1e-9) ? leftOf(before.direction + after.direction) / (1.0 + cosine) : vec2(0.0);
}

// The ribbon reaches `pixels` plus `metres` to either side. Neighbours meet at a mitre, so that nothing is drawn
// twice. Where there is none, a piece runs on past its end by `cap` times its reach; past its start only when
// nothing arrives there, since the piece before already covers the joint. Answers the point, from the eye.
vec3 placeRibbon(float pixels, float metres, float cap) {
  bool atEnd = isAtEnd();
  float outward = atEnd ? 1.0 : -1.0;
  float side = (gl_VertexID & 1) == 0 ? 1.0 : -1.0;
  vec3 relative = relativeToEye(high, low);
  vec4 here = eyeToClip * vec4(relative, 1.0);
  Stride before = strideOf(arriving, here);
  Stride after = strideOf(leaving, here);
  vec2 mitre = mitreOf(before, after, here.w, pixels * here.w + metres * screen.z);

  Stride own = after;
  if (atEnd) own = before;
  vec3 inward = atEnd ? -arriving : leaving;
  float otherAhead = here.w - own.deeper * outward;
  // An end behind the eye slides along the piece until it is just in front.
  float cut = here.w < kNear && otherAhead > kNear ? (kNear - here.w) / (otherAhead - here.w) : 0.0;
  relative += inward * cut;
  if (cut > 0.0) here = vec4((eyeToClip * vec4(relative, 1.0)).xyz, kNear);

  float reach = pixels * here.w + metres * screen.z;
  bool runsOn = cut == 0.0 && (atEnd || arriving == vec3(0.0));
  vec2 squareEnd = leftOf(own.direction) * side + own.direction * (runsOn ? outward * cap : 0.0);
  vec2 offset = (mitre == vec2(0.0) ? squareEnd : mitre * side) * reach;
  gl_Position = vec4(here.xy + offset * 2.0 / screen.xy, here.zw);

  float overshoot = dot(offset, own.direction) * outward;
  float pastOther = otherAhead > kNear ? -own.span * (1.0 - cut) / otherAhead - overshoot : 0.0;
  float size = length(inward);
  float along = size * (atEnd ? 1.0 - cut : cut) + overshoot * outward / screen.z;
  spot = vec4(side * reach, atEnd ? vec2(pastOther, overshoot) : vec2(overshoot, pastOther), here.w);
  course = vec2(along, -dot(relative, normalize(eyeHigh)));
  piece = vec3(start, size, size / own.span);
  return relative;
}
