// The air: it thins out exponentially with height, and scatters blue most. Lengths are in earth radii.

// The earth's radius in scale heights. The real air is thinner, but from orbit could hardly be seen.
const float kAirRatio = 230.0;
const vec3 kScattering = vec3(0.030, 0.066, 0.150);  // the optical depth straight up from the ground
const vec3 kAirColor = vec3(0.80, 0.89, 1.0);

uniform vec3 eye;
uniform float haze;

// The air between a point and space in a direction, as a multiple of that above the ground.
// This is Schueler's approximation of the Chapman function.
float airToSpace(float radius, float cosZenith) {
  float spread = sqrt(1.57 * kAirRatio * radius);
  float upward = spread / ((spread - 1.0) * abs(cosZenith) + 1.0) * exp(kAirRatio * (1.0 - radius));
  if (cosZenith >= 0.0) return upward;
  float lowest = max(radius * sqrt(1.0 - cosZenith * cosZenith), 0.995);
  return 2.0 * sqrt(1.57 * kAirRatio * lowest) * exp(kAirRatio * (1.0 - lowest)) - upward;
}

// The share of each colour that gets through so much air.
vec3 transmittance(float air) {
  return exp(-kScattering * (haze * max(air, 0.0)));
}
