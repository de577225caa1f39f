uniform sampler2D image;

in vec3 tint;
out vec4 fragment;

void main() {
  fragment = vec4(texture(image, gl_PointCoord).rgb * tint, 0.0);
}
