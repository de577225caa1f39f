// The fragment shader of symbols. See symbol_ink.glsl for the inputs.

uniform sampler2D atlas;

in vec2 inAtlas;
in vec3 edge;
in vec4 fore;
in vec4 back;
out vec4 fragment;

void main() {
  vec4 texel = textureLod(atlas, inAtlas, 0.0);
  vec2 covered = clamp(texel.a * edge.x + edge.yz, 0.0, 1.0);
  fragment = edge.x > 0.0 ? fore * covered.x + back * (covered.y - covered.x) : fore * texel;
}
