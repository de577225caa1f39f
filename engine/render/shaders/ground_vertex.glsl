// The ground's vertices. DETAILED adds what image tiles and terrain need.
uniform mat4 eyeToClip;
uniform vec3 center;       // of the tile, from the eye
uniform vec3 tile;         // column, row, and height as a share of the picture's
uniform vec3 grainWindow;  // where the tile starts in the grain, and how often the grain repeats across it

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv;  // across and down the tile, and down it in the Mercator projection
#ifdef DETAILED
layout(location = 2) in vec3 groundNormal;
#endif

out vec4 fromEye;  // and the distance ahead
out vec4 uvs;      // in the picture and in the grain
#ifdef DETAILED
out vec3 tileUv;
out vec3 normal;
#endif

void main() {
  vec3 relative = center + position;
  gl_Position = eyeToClip * vec4(relative, 1.0);
  fromEye = vec4(relative, gl_Position.w);
  uvs = vec4((tile.xy + uv.xy) * tile.z * vec2(0.5, 1.0), grainWindow.xy + uv.xy * grainWindow.z);
#ifdef DETAILED
  tileUv = uv;
  normal = groundNormal;
#endif
}
