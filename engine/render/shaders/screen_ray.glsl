// A square over the whole screen, behind everything, that hands each pixel the direction it looks in.
// `right` and `up` reach to the edges of the screen.
uniform vec3 forward;
uniform vec3 right;
uniform vec3 up;

layout(location = 0) in vec2 corner;

out vec3 ray;

void main() {
  ray = forward + right * corner.x + up * corner.y;
  gl_Position = vec4(corner, 0.9999, 1.0);
}
