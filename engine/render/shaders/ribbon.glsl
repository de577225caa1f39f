// The vertex shader's half of a ribbon (ribbons.h): widens each piece of a track into a quad that faces the eye.
// Sizes on the screen are kept multiplied by the distance ahead. In that form they are linear along a piece,
// also where it passes behind the eye, so that the GPU clips it rightly.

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

// The ribbon reaches `pixels` plus `metres` to either side. Neighbours meet at a mitre, so that nothing is drawn
// twice. Where there is no room for one, a piece runs on by `cap` times its reach.
void placeRibbon(float pixels, float metres, float cap) {
  vec3 relative = relativeToEye(high, low);
  vec4 here = eyeToClip * vec4(relative, 1.0);
  Stride before = strideOf(arriving, here);
  Stride after = strideOf(leaving, here);
  float reach = pixels * here.w + metres * screen.z;

  bool atEnd = isAtEnd();
  float outward = atEnd ? 1.0 : -1.0;
  float side = (gl_VertexID & 1) == 0 ? 1.0 : -1.0;
  vec2 forward = atEnd ? before.direction : after.direction;
  vec2 distances = here.w + vec2(-before.deeper, after.deeper);

  float cosine = dot(before.direction, after.direction);
  vec2 mitre = (before.direction + after.direction) / (1.0 + max(cosine, kSharpestMitre));
  vec2 offset = vec2(-mitre.y, mitre.x) * (side * reach);
  vec2 room = vec2(before.span, after.span) / max(distances, kNear);
  float needed = reach * sqrt(max(1.0 - cosine, 0.0) / (1.0 + max(cosine, kSharpestMitre)));
  bool inFront = here.w > kNear;
  if (!inFront || cosine < kSharpestMitre || min(room.x, room.y) <= max(needed, 1e-9)) {
    offset = (vec2(-forward.y, forward.x) * side + forward * (inFront ? outward * cap : 0.0)) * reach;
  }
  gl_Position = vec4(here.xy + offset * 2.0 / screen.xy, here.zw);

  float overshoot = dot(offset, forward) * outward;
  float pastOther = (atEnd ? distances.x : distances.y) > kNear ? -(atEnd ? room.x : room.y) - overshoot : 0.0;
  float size = length(atEnd ? arriving : leaving);
  spot = vec4(side * reach, atEnd ? vec2(pastOther, overshoot) : vec2(overshoot, pastOther), here.w);
  course = vec2((atEnd ? size : 0.0) + overshoot * outward / screen.z, -dot(relative, normalize(eyeHigh)));
  piece = vec3(start, size, size / (atEnd ? before.span : after.span));
}
