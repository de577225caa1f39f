#include "depth.glsl"
#include "globe_hit.glsl"

uniform float eyeAbove;
uniform float drift;  // in turns of the earth, eastward
uniform vec3 light;
uniform sampler2D clouds;

out vec4 fragment;

void main() {
  float along = hitSphere(eyeAbove);
  if (along <= 0.0) discard;
  vec3 point = eye + ray * along;
  vec2 at = pictureAt(point) - vec2(drift, 0.0);
  float cover = smoothstep(0.35, 0.8, texture(clouds, at).r);
  if (cover <= 0.0) discard;
  float lit = 0.55 + 0.45 * max(dot(normalize(point), light), 0.0);
  // From below, thick cloud hides the light.
  float shade = eyeAbove < 0.0 ? mix(0.95, 0.6, cover) : 1.0;
  float alpha = 0.85 * cover;
  fragment = vec4(vec3(shade * lit) * alpha, alpha);
  gl_FragDepth = depthAt(along * kEarthRadius);
}
