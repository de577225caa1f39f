#include "depth.glsl"

// The depth of a surface without thickness. It is drawn a little nearer than it is, so that at the height of the
// ground, or of a roof, it shows without flicker.
float sheetDepthAt(float distance) {
  return depthAt(distance * 0.9995);
}
