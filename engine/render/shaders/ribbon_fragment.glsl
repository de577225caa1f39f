// The fragment shader's half of a ribbon. See ribbon.glsl for the inputs.

uniform float horizonDrop;  // ground that lies more metres below the eye than this is out of sight
uniform float focusScale;   // the metres in a pixel at the point looked at
uniform float pixelRatio;

in vec4 spot;
in vec2 course;
flat in vec3 piece;

// The metres by which the straight piece runs below the curve that it stands for.
float sag() {
  const float kEarthDiameter = 12756274.0;
  return max(course.x * (piece.y - course.x), 0.0) / kEarthDiameter;
}

bool isBeyondHorizon() {
  return course.y - sag() > horizonDrop;
}

// How many metres of the track a pixel covers here.
float trackScale() {
  return piece.z * spot.w * spot.w;
}

// A pattern in pixels is laid out for the point looked at, and doubled or halved as often as it takes to keep
// its size elsewhere. So it stays fixed to the track while the camera pans and turns.
float doublings() {
  return log2(trackScale() / focusScale) + 0.5;
}

// How many periods of so many metres lie behind this fragment. Whole pairs are dropped to keep precision.
float periodsAlong(float period) {
  return mod(piece.x / period, 2.0) + course.x / period;
}

// The share of a pixel that a shape covers, whose edge is so many pixels further out.
float coverage(float inside) {
  return clamp(inside * pixelRatio + 0.5, 0.0, 1.0);
}

// The distance ahead, less as much as keeps a ribbon clear of a level surface that its track lies on.
float clearDistance() {
  const float kMostShare = 0.1;
  float lift = (abs(spot.x) + max(max(spot.y, spot.z), 0.0) + spot.w) / screen.z + sag();
  return spot.w * (1.0 - min(lift / max(abs(course.y - sag()), 1e-6) + 1e-3, kMostShare));
}
