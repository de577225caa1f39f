uniform mat4 eyeToClip;
uniform float pixelRatio;

layout(location = 0) in vec3 direction;
layout(location = 1) in vec3 color;
layout(location = 2) in float pixels;

out vec3 tint;

void main() {
  gl_Position = eyeToClip * vec4(direction, 0.0);
  gl_Position.z = 0.9999 * gl_Position.w;  // behind everything
  gl_PointSize = pixels * pixelRatio;
  tint = color;
}
