// The ground's tiles, lowered to lie under it as a floor of soil.
uniform mat4 eyeToClip;
uniform vec3 center;       // of the tile, from the eye
uniform vec3 eye;          // in earth radii
uniform float floorDepth;  // in metres below the ground
uniform vec3 imageWindow;  // where the tile starts in the image, and how often the image repeats across it

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv;  // across and down the tile

out vec4 fromEye;  // and the distance ahead
out vec2 imageUv;

const float kEarthRadius = 6378137.0;

void main() {
  vec3 relative = center + position;
  relative -= normalize(eye + relative / kEarthRadius) * floorDepth;
  gl_Position = eyeToClip * vec4(relative, 1.0);
  fromEye = vec4(relative, gl_Position.w);
  imageUv = imageWindow.xy + uv.xy * imageWindow.z;
}
