uniform mat4 eyeToClip;
uniform vec3 east;  // the axes of the grid of cubes that the drops fill
uniform vec3 north;
uniform vec3 up;
uniform vec3 offset;  // where the eye is in that grid, in cubes
uniform float box;    // the side of a cube, in metres
uniform float streak;
uniform float flakeSize;  // in device pixels, one metre away
uniform float wobble;     // how far a flake sways, in cubes
uniform float seconds;

layout(location = 0) in vec3 seed;  // the drop's place in a cube
layout(location = 1) in float end;  // 1 at the top of a streak

out float fade;
out float ahead;

void main() {
  vec3 local = fract(seed - offset) - 0.5;
  local.xy += wobble * vec2(sin(1.3 * seconds + 40.0 * seed.x), cos(1.1 * seconds + 40.0 * seed.y));
  local *= box;
  vec3 relative = east * local.x + north * local.y + up * (local.z + end * streak);
  gl_Position = eyeToClip * vec4(relative, 1.0);
  ahead = gl_Position.w;
  // Drops thin out toward the faces of the cube, so that none is seen to jump across.
  fade = 1.0 - smoothstep(0.2, 0.5, length(local) / box);
  gl_PointSize = clamp(flakeSize / max(gl_Position.w, 0.1), 1.0, 24.0);
}
