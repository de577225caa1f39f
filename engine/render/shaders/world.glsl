// What the shaders of features share. UseWorldShader sets the uniforms.

uniform mat4 eyeToClip;
uniform vec3 eyeHigh;
uniform vec3 eyeLow;
uniform vec3 screen;    // width and height in CSS pixels, and the pixels that a metre covers a metre away
uniform float opacity;  // the layer's
uniform vec3 light;     // the direction to it

// A KySplitPosition as metres from the eye.
vec3 relativeToEye(vec3 high, vec3 low) {
  // The max keeps compilers from regrouping the sum, which would lose the low part.
  return max(high - eyeHigh, vec3(-1e30)) + (low - eyeLow);
}

// How bright a surface is. Faces that look up are brightest, and none is black.
float shading(vec3 normal) {
  return 0.5 + 0.14 * dot(normal, normalize(eyeHigh)) + 0.42 * max(dot(normal, light), 0.0);
}

// The fragment of a colour with straight alpha.
vec4 premultiplied(vec4 color) {
  return vec4(color.rgb, 1.0) * (color.a * opacity);
}
