// What the shaders of features share. UseWorldShader sets the uniforms.

uniform mat4 eyeToClip;
uniform vec3 eyeHigh;
uniform vec3 eyeLow;
uniform vec3 screen;    // width and height in CSS pixels, and the pixels that a metre covers a metre away
uniform float opacity;  // the layer's
uniform vec3 light;     // the direction to it
uniform vec3 ambient;   // the light from all around
uniform float lighting;  // 0 leaves colours as they are

// A KySplitPosition as metres from the eye.
vec3 relativeToEye(vec3 high, vec3 low) {
  // The max keeps compilers from regrouping the sum, which would lose the low part.
  return max(high - eyeHigh, vec3(-1e30)) + (low - eyeLow);
}

// What a surface's colour is multiplied by. Faces that look up are brightest, and none is black.
vec3 shading(vec3 normal) {
  vec3 lit = ambient * (1.0 + 0.28 * dot(normal, normalize(eyeHigh))) + 0.42 * max(dot(normal, light), 0.0);
  return mix(vec3(1.0), lit, lighting);
}

// The fragment of a colour with straight alpha.
vec4 premultiplied(vec4 color) {
  return vec4(color.rgb, 1.0) * (color.a * opacity);
}
