#include "sheet.glsl"
#include "world.glsl"

uniform sampler2D normals;
uniform sampler2D ripples;  // they bend the waves, and drift another way, so the water churns
uniform vec3 east;
uniform vec3 north;
uniform float waveWidth;
uniform vec2 eyeInWaves;  // this and the drift are in wave widths
uniform vec2 drift;
uniform vec4 waterColor;
uniform vec4 reflectColor;
uniform vec4 refractColor;
uniform vec4 switches;  // 0 or 1: lit, glittering, reflecting the sky, waves that grow with distance

in vec4 fromEye;
in vec3 up;
out vec4 fragment;

const float kMaxLevel = 9.0;
const float kFewestPixelsAWidth = 220.0;

// Of waves `size` widths wide. The size jumps between pixels, so the GPU cannot find the footprint itself.
vec2 slopeAt(vec2 place, mat2 footprint, float size) {
  footprint /= size;
  vec2 rippled = (place + vec2(-drift.y, drift.x)) / (2.0 * size);
  vec2 bend = textureGrad(ripples, rippled, footprint[0], footprint[1]).xy - 0.5;
  return textureGrad(normals, (place - drift) / size + 0.1 * bend, footprint[0], footprint[1]).xy * 2.0 - 1.0;
}

vec3 waveNormal() {
  vec2 offset = vec2(dot(fromEye.xyz, east), dot(fromEye.xyz, north)) / waveWidth;
  mat2 footprint = mat2(dFdx(offset), dFdy(offset));
  float pixelsAWidth = waveWidth * screen.z / fromEye.w;
  float level = switches.w * clamp(log2(kFewestPixelsAWidth / pixelsAWidth), 0.0, kMaxLevel);
  float size = exp2(floor(level));
  vec2 slope = sqrt(1.0 - fract(level)) * slopeAt(eyeInWaves + offset, footprint, size) +
               sqrt(fract(level)) * slopeAt(eyeInWaves + offset, footprint, 2.0 * size);
  return normalize(up + 0.6 * (slope.x * east + slope.y * north));
}

// The light is behind the viewer, where it would never glitter. Its mirror image does.
float glitter(vec3 normal, vec3 toEye) {
  vec3 sun = reflect(-light, up);
  return pow(max(dot(normal, normalize(sun + toEye)), 0.0), 300.0);
}

void main() {
  vec3 normal = waveNormal();
  vec3 toEye = -normalize(fromEye.xyz);
  float facing = min(abs(dot(normal, toEye)), 1.0);

  // The steeper the look, the deeper it goes into the water; the flatter, the more it meets the sky.
  vec3 color = mix(waterColor.rgb, refractColor.rgb, 0.5 * facing * facing * refractColor.a);
  color *= 1.0 + switches.x * 0.7 * dot(normal - up, light);
  float mirrored = switches.z * (0.05 + 0.8 * pow(1.0 - facing, 3.0)) + switches.y * 0.6 * glitter(normal, toEye);
  vec4 shown = mix(vec4(color, waterColor.a), vec4(reflectColor.rgb, 1.0), min(mirrored, 1.0) * reflectColor.a);
  fragment = premultiplied(shown);
  gl_FragDepth = sheetDepthAt(fromEye.w);
}
