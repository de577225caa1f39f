#include "world.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 ownNormal;
layout(location = 2) in vec2 ownTexCoord;
layout(location = 3) in vec4 color;

uniform highp sampler2D instances;  // see InstanceRows in models.cpp
// The vertices of one copy of the model, the copies in one round of the draw call, and the instances in all.
uniform vec3 counts;
uniform float pointSize;

out float ahead;
out vec2 texCoord;
out vec4 multiplier;
out vec4 addend;  // and the opacity of the whole
out vec3 frontLight;
out vec3 backLight;
out float aboveClip;

vec4 fetch(int instance, int row) {
  int width = textureSize(instances, 0).x;
  int index = instance * 7 + row;
  return texelFetch(instances, ivec2(index % width, index / width), 0);
}

void main() {
  int wanted = gl_InstanceID * int(counts.y) + gl_VertexID / int(counts.x);
  int instance = min(wanted, int(counts.z) - 1);
  vec4 x = fetch(instance, 0);
  vec4 y = fetch(instance, 1);
  vec4 z = fetch(instance, 2);
  vec4 low = fetch(instance, 3);
  vec4 gain = fetch(instance, 4);
  vec4 bias = fetch(instance, 5);
  vec4 clip = fetch(instance, 6);

  vec3 fromOrigin = mat3(x.xyz, y.xyz, z.xyz) * position;
  vec3 relative = relativeToEye(vec3(x.w, y.w, z.w), low.xyz) + fromOrigin;
  aboveClip = dot(clip.xyz, fromOrigin) - clip.w;
  // The last round may have copies to spare: they go out of view.
  gl_Position = wanted == instance ? eyeToClip * vec4(relative, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
  gl_PointSize = pointSize;
  ahead = gl_Position.w;
  texCoord = ownTexCoord;
  multiplier = color * vec4(gain.rgb, 1.0);
  addend = vec4(bias.rgb, gain.a);

  float handedness = low.w;
  mat3 cofactors = mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
  vec3 normal = normalize(cofactors * ownNormal) * handedness;
  bool lit = bias.w > 0.0;
  frontLight = lit ? shading(normal) : vec3(1.0);
  backLight = lit ? shading(-normal) : vec3(1.0);
}
