// Depth is logarithmic, so that one buffer tells millimetres apart close by and metres from orbit.
// `distance` is the fragment's clip w: its metres ahead of the eye.
float depthAt(float distance) {
  const float kOctaves = 30.0;
  return log2(1.0 + distance) / kOctaves;
}
