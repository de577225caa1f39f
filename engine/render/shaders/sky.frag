#include "air.glsl"

uniform float scattering;  // 0 for the plain sky
uniform float overSkyBox;

in vec3 ray;
out vec4 fragment;

// Pale at the horizon and deeper overhead; from space, a ring that fades within a few hundred kilometres.
vec4 plainSky(vec3 direction) {
  float radius = length(eye);
  vec3 nearest = eye + direction * max(-dot(eye, direction), 0.0);
  float glow = 1.0 - smoothstep(1.0, 1.06, length(nearest));
  float rise = clamp(dot(direction, eye / radius), 0.0, 1.0);
  vec3 color = mix(vec3(0.66, 0.8, 0.96), vec3(0.24, 0.45, 0.86), sqrt(rise));
  return vec4(color, 1.0) * glow;
}

vec4 scatteredSky(vec3 direction) {
  float radius = length(eye);
  vec3 scattered = 1.0 - transmittance(airToSpace(radius, dot(eye, direction) / radius));
  // Even a faint sky outshines the stars. A picture of the sky shows through all but the thickest air.
  float cover = min(3.0 * scattered.b, 1.0);
  float shown = overSkyBox > 0.0 ? pow(scattered.b, 4.0) : cover;
  return vec4(kAirColor * scattered * (shown / max(cover, 1e-4)), shown);
}

void main() {
  vec3 direction = normalize(ray);
  vec4 sky = scattering > 0.0 ? scatteredSky(direction) : plainSky(direction);
  if (overSkyBox > 0.0 && scattering <= 0.0) sky *= 1.0 - smoothstep(0.0, 0.25, dot(direction, normalize(eye)));
  fragment = sky;
}
