#include "depth.glsl"
#include "globe_hit.glsl"

uniform float eyeAbove;
uniform sampler2D picture;  // of the whole earth, which tells the sea from the land
uniform sampler2D normals;
uniform vec3 east;  // of the plane that the waves and the foam lie in
uniform vec3 north;
uniform float waveWidth;  // metres
uniform vec2 eyeInWaves;  // in wave widths, drifting
uniform float reach;      // metres from the eye, toward which the waves fade into the picture
uniform float strength;
uniform vec3 light;

// Each wake: where its stern is, in metres from the eye along the plane, and the direction it heads;
// its length and width in metres, how white it is, and how far its foam has moved along.
uniform vec4 wakeAt[8];
uniform vec4 wakeSize[8];
uniform float wakeCount;
// Each wash: where it is, its radius in metres and how strong it is.
uniform vec4 washes[8];
uniform float washCount;

out vec4 fragment;

const vec3 kDeepWater = vec3(0.03, 0.16, 0.28);
const vec3 kSkyInWater = vec3(0.55, 0.68, 0.80);
const vec3 kFoam = vec3(0.93, 0.96, 0.98);
const float kArmSlope = 0.36;  // the tangent of the angle between a ship's course and the arms of its wake

float wakeFoam(vec2 place, vec4 at, vec4 size) {
  vec2 offset = place - at.xy;
  float behind = -dot(offset, at.zw);
  float side = abs(dot(offset, vec2(at.w, -at.z)));
  if (behind < -size.y || behind > size.x) return 0.0;
  float share = max(behind, 0.0) / max(size.x, 1.0);
  float trail = 1.0 - smoothstep(0.2, 0.5, side / (size.y * (1.0 + 3.0 * share)));
  float arm = abs(side - kArmSlope * max(behind, 0.0));
  float arms = 1.0 - smoothstep(0.0, 0.3 * size.y * (1.0 + share), arm);
  float stern = smoothstep(-size.y, 0.0, behind);
  float churn = texture(normals, vec2(side, behind + size.w * size.y) / (0.8 * size.y)).r + 0.3;
  return (trail + 0.8 * arms) * (1.0 - share) * stern * size.z * churn;
}

float washFoam(vec2 place, vec4 wash) {
  vec2 offset = place - wash.xy;
  float away = length(offset) / wash.z;
  float churn = texture(normals, offset / (0.3 * wash.z)).g + 0.4;
  return wash.w * (1.0 - smoothstep(0.5, 1.0, away)) * churn;
}

float foamAt(vec2 place) {
  float foam = 0.0;
  for (int i = 0; i < 8; ++i) {
    if (float(i) < wakeCount) foam += wakeFoam(place, wakeAt[i], wakeSize[i]);
    if (float(i) < washCount) foam += washFoam(place, washes[i]);
  }
  return clamp(foam, 0.0, 1.0);
}

vec3 waterAt(vec2 place, vec3 up, vec3 toEye) {
  vec2 waves = eyeInWaves + place / waveWidth;
  vec2 slope = texture(normals, waves).xy + texture(normals, 0.13 * waves.yx).xy - 1.0;
  vec3 normal = normalize(up + 0.5 * (slope.x * east + slope.y * north));
  float facing = clamp(dot(normal, toEye), 0.0, 1.0);
  float mirrored = 0.04 + 0.8 * pow(1.0 - facing, 4.0);
  vec3 sun = reflect(-light, up);
  float glitter = pow(max(dot(normal, normalize(sun + toEye)), 0.0), 200.0);
  return mix(kDeepWater * (0.85 + 0.3 * dot(normal - up, light)), kSkyInWater, mirrored) + 0.6 * glitter;
}

void main() {
  // At the horizon the drawn ground reaches a hair past the sphere; there the ray's nearest point to the
  // earth stands in for where it would meet it, or the bare ground would show as a seam.
  float along = hitSphere(eyeAbove);
  if (along <= 0.0) along = -dot(eye, ray) / dot(ray, ray);
  if (along <= 0.0) discard;
  vec3 fromEye = ray * along;
  vec3 point = eye + fromEye;
  vec3 earth = texture(picture, pictureAt(point)).rgb;
  float sea = smoothstep(0.0, 0.15, earth.b - earth.g);
  float metres = along * kEarthRadius * length(ray);
  float shown = sea * strength * (1.0 - smoothstep(0.5 * reach, reach, metres));
  if (shown <= 0.0) discard;

  vec2 place = vec2(dot(fromEye, east), dot(fromEye, north)) * kEarthRadius;
  vec3 up = normalize(point);
  vec3 color = mix(waterAt(place, up, -normalize(ray)), kFoam, foamAt(place));
  fragment = vec4(color, 1.0) * shown;
  gl_FragDepth = depthAt(0.9995 * along * kEarthRadius);
}
