uniform vec3 sun;  // the direction to it
in vec3 ray;
out vec4 fragment;

const float kRadius = 0.02;  // radians; larger than the real one, which would be a few pixels
const float kGlowReach = 0.08;
const vec3 kSunColor = vec3(1.0, 0.96, 0.84);

void main() {
  float away = acos(clamp(dot(normalize(ray), sun), -1.0, 1.0));
  float disc = 1.0 - smoothstep(0.85 * kRadius, kRadius, away);
  float glow = 0.55 * exp(-away / kGlowReach);
  // The disc covers what lies behind it; the glow only brightens.
  fragment = vec4(kSunColor * min(disc + glow, 1.0), disc);
}
