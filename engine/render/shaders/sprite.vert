uniform vec2 screenSize;
uniform vec2 center;
uniform vec2 size;
uniform float rotation;

layout(location = 0) in vec2 corner;

out vec2 uv;

void main() {
  mat2 turn = mat2(cos(rotation), sin(rotation), -sin(rotation), cos(rotation));
  vec2 pixel = center + turn * (corner * size / 2.0);
  gl_Position = vec4((pixel / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
  uv = corner * 0.5 + 0.5;
}
