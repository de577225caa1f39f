// The patterns of KyELineType, measured in widths of the line: a dash, then evenly spaced dots.

const int kSolid = 0;
const int kDot = 2;
const float kDashLength = 3.0;
const float kDotSpacing = 2.4;

float dashLength(int type) {
  return type == kDot ? 0.0 : kDashLength;
}

float dashPeriod(int type) {
  return dashLength(type) + kDotSpacing * float(max(type - 1, 1));
}

// How far it is to the middle line of the nearest dash or dot.
float toNearestDash(int type, float periods) {
  float pastDash = max(fract(periods) * dashPeriod(type) - dashLength(type), 0.0);
  return abs(pastDash - round(pastDash / kDotSpacing) * kDotSpacing);
}
