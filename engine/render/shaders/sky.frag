#include "air.glsl"

in vec3 ray;
out vec4 fragment;

void main() {
  float radius = length(eye);
  vec3 scattered = 1.0 - transmittance(airToSpace(radius, dot(eye, normalize(ray)) / radius));
  // Even a faint sky outshines the stars.
  fragment = vec4(kAirColor * scattered, min(3.0 * scattered.b, 1.0));
}
