// A square over the whole screen, and the ray from the eye through each of its pixels. A ray reaches 1 ahead,
// so that a distance along it is also a distance ahead. It lies behind everything, unless its fragment shader
// sets a depth of its own.
uniform vec3 forward;
uniform vec3 right;  // `right` and `up` reach to the edges of the screen
uniform vec3 up;

layout(location = 0) in vec2 corner;

out vec3 ray;

void main() {
  ray = forward + right * corner.x + up * corner.y;
  gl_Position = vec4(corner, 0.9999, 1.0);
}
