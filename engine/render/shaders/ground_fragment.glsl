// The ground's fragments. DETAILED adds image tiles and the shading of terrain, CUT the holes of pits.
#include "air.glsl"
#include "depth.glsl"
#ifdef CUT
#include "pit_cut.glsl"
#endif
#ifdef DETAILED
#include "imagery.glsl"
#endif

uniform sampler2D picture;
uniform sampler2D grain;
uniform vec2 grainWeights;  // of the coarse and the fine grain
uniform float groundOpacity;

in vec4 fromEye;
in vec4 uvs;
out vec4 fragment;

const float kEarthRadius = 6378137.0;

// Toward the poles, longitudes crowd together. Left to itself, the GPU would blur latitudes to match.
vec3 pictured() {
  vec2 texels = vec2(textureSize(picture, 0)) * vec2(sin(3.1416 * uvs.y), 1.0);
  float footprint = max(length(dFdx(uvs.xy) * texels), length(dFdy(uvs.xy) * texels));
  // Software renderers are far quicker where a block of pixels shares one level. A sixteenth of a level is
  // finer than the eye tells apart, so most blocks do.
  float level = floor(log2(footprint) * 16.0) / 16.0;
  return textureLod(picture, uvs.xy, level - 0.3).rgb;
}

vec3 grained(vec3 color) {
  vec2 noise = vec2(texture(grain, uvs.zw).r, texture(grain, uvs.zw * 4.0).r) - 0.5;
  float land = 1.0 - smoothstep(0.0, 0.15, color.b - color.g);
  return color * (1.0 + dot(noise, grainWeights) * mix(0.12, 0.3, land));
}

vec3 veiled(vec3 color) {
  vec3 toEye = -normalize(fromEye.xyz);
  float cosZenith = max(dot(normalize(eye + fromEye.xyz / kEarthRadius), toEye), 0.0);
  float eyeRadius = length(eye);
  float air = airToSpace(1.0, cosZenith) - airToSpace(eyeRadius, max(dot(eye, toEye) / eyeRadius, 0.0));
  // A ray that just misses the ground goes through twice the air of one that just hits it. This hides the step.
  air *= 1.0 + exp(-12.0 * cosZenith);
  return mix(kAirColor, color, transmittance(air));
}

#ifdef DETAILED
in vec3 tileUv;
in vec3 normal;
uniform vec3 light;
uniform float reliefShading;  // 1 to shade the slopes of terrains, 0 for none

// Level ground keeps its colour; a slope is lit by how much more or less it faces the light.
float relief() {
  if (reliefShading == 0.0) return 1.0;
  vec3 up = normalize(eye + fromEye.xyz / kEarthRadius);
  float level = max(dot(up, light), 0.3);
  return clamp(max(dot(normalize(normal), light), 0.0) / level, 0.45, 1.35);
}

#endif

void main() {
#ifdef CUT
  if (inPit(fromEye.xyz)) discard;
#endif
  vec3 color = pictured();
  if (grainWeights != vec2(0.0)) color = grained(color);
#ifdef DETAILED
  color = withImagery(color, tileUv) * relief();
#endif
  fragment = vec4(veiled(color), 1.0) * groundOpacity;
  gl_FragDepth = depthAt(fromEye.w);
}
