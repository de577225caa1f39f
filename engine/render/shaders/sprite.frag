uniform sampler2D image;
uniform float opacity;

in vec2 uv;
out vec4 fragment;

void main() {
  fragment = texture(image, uv) * opacity;
}
