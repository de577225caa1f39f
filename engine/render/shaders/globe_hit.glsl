// Where the ray through a pixel meets a sphere round the earth's centre. Lengths are in earth radii.

uniform vec3 eye;

in vec3 ray;

const float kPi = 3.14159265;
const float kEarthRadius = 6378137.0;

// The distance along the ray to the sphere, the nearer one ahead; negative if it is not met. `eyeAbove` is the
// eye's squared distance from the centre less the sphere's squared radius.
float hitSphere(float eyeAbove) {
  float a = dot(ray, ray);
  float b = dot(eye, ray);
  float d = b * b - a * eyeAbove;
  if (d < 0.0) return -1.0;
  // The two roots, each in the form that loses no digits.
  float q = -(b + (b < 0.0 ? -1.0 : 1.0) * sqrt(d));
  float first = q / a;
  float second = eyeAbove / q;
  float nearer = min(first, second);
  return nearer > 0.0 ? nearer : max(first, second);
}

// Where a point lies in a picture of the whole earth: longitude from -180 at the left, north at the top.
vec2 pictureAt(vec3 point) {
  vec3 up = normalize(point);
  return vec2(atan(up.y, up.x) / (2.0 * kPi) + 0.5, 0.5 - asin(clamp(up.z, -1.0, 1.0)) / kPi);
}
