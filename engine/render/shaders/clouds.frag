#include "depth.glsl"
#include "globe_hit.glsl"

uniform float eyeAbove;
uniform float drift;  // in turns of the earth, eastward
uniform vec3 light;
uniform sampler2D clouds;
uniform sampler2D grain;  // noise that repeats every way, for the detail that the picture of the earth lacks

const vec2 kGrainScales = vec2(2000.0, 12000.0);  // repeats of the grain round the earth

out vec4 fragment;

void main() {
  float along = hitSphere(eyeAbove);
  if (along <= 0.0) discard;
  vec3 point = eye + ray * along;
  vec2 at = pictureAt(point) - vec2(drift, 0.0);
  vec2 stretched = at * vec2(1.0, 0.5);
  float detail = texture(grain, stretched * kGrainScales.x).r + 0.5 * texture(grain, stretched * kGrainScales.y).g;
  float cover = smoothstep(0.3, 0.75, texture(clouds, at).r + 0.45 * (detail - 0.75));
  if (cover <= 0.0) discard;
  float lit = 0.55 + 0.45 * max(dot(normalize(point), light), 0.0);
  // From below, thick cloud hides the light.
  float shade = eyeAbove < 0.0 ? mix(0.95, 0.6, cover) : 1.0;
  float alpha = 0.85 * cover;
  fragment = vec4(vec3(shade * lit) * alpha, alpha);
  gl_FragDepth = depthAt(along * kEarthRadius);
}
