// What a symbol's vertex shader hands to symbol_fragment.glsl: where its texels are, and how they become
// colours. See KyInk. Needs premultiplied().

uniform vec2 atlasSize;
uniform float pixelRatio;

layout(location = 3) in vec2 texel;
layout(location = 4) in vec4 packedEdge;
layout(location = 5) in vec4 foreColor;
layout(location = 6) in vec4 backColor;

out vec2 inAtlas;
out vec3 edge;  // the slope, and the coverage of shape and halo where the field is 0
out vec4 fore;
out vec4 back;

const float kStepsPerPixel = 16.0;
const float kStepsPerTexel = 4.0;

// For a symbol drawn at `scale` times its size.
void passInk(float scale) {
  // However small the symbol gets, it must have faded out where its field ends.
  vec3 pixels = packedEdge.xyz / kStepsPerPixel;
  float sharpness = max(scale * pixelRatio, 0.5 / max(-pixels.y - pixels.z, 0.1));
  edge = vec3(pixels.x, pixels.y, pixels.y + pixels.z) * sharpness + vec3(0.0, 0.5, 0.5);
  inAtlas = texel / (kStepsPerTexel * atlasSize);
  fore = premultiplied(foreColor);
  back = premultiplied(backColor);
}
