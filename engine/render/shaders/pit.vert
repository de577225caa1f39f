// The walls and the bottoms of pits.
uniform mat4 eyeToClip;
uniform vec3 center;  // of the pit, from the eye

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 texturePlace;  // across and down in metres, then as shares
layout(location = 2) in float shade;

out vec4 fromEye;  // and the distance ahead
out vec4 place;
out float light;

void main() {
  vec3 relative = center + position;
  gl_Position = eyeToClip * vec4(relative, 1.0);
  fromEye = vec4(relative, gl_Position.w);
  place = texturePlace;
  light = shade;
}
