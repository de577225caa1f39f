#include "engine/render/weather/coordinate_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace KyC {
namespace {

constexpr int kMostDecimals = 9;

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, kMostDecimals), value);
  return text;
}

// Without the zeros at the end of a fraction, or a point that is left with none.
std::string Trimmed(std::string number) {
  if (number.find('.') == std::string::npos) return number;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}

const char* HemisphereOf(double degrees, KyAxis axis) {
  if (degrees == 0) return "";
  if (axis == KyAxis::kLatitude) return degrees > 0 ? "N" : "S";
  return degrees > 0 ? "E" : "W";
}

std::string Sexagesimal(double degrees) {
  const long long seconds = std::llround(degrees * 3600);
  char text[64];
  std::snprintf(text, sizeof text, "%lld\u00B0%02lld'%02lld\"", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

KyString DegreesText(double degrees, KyAxis axis, bool dms, int decimals) {
  if (!std::isfinite(degrees)) return "";
  if (axis == KyAxis::kLongitude) degrees = std::remainder(degrees, 360.0);
  const double size = std::abs(degrees);
  const std::string number = dms ? Sexagesimal(size) : Trimmed(Fixed(size, decimals)) + "\u00B0";
  // What rounds to nought has no side.
  const bool nought = dms ? std::llround(size * 3600) == 0 : std::stod(Fixed(size, decimals)) == 0;
  return number + (nought ? "" : HemisphereOf(degrees, axis));
}

KyString LengthText(double metres) {
  if (!std::isfinite(metres)) return "";
  // Adding nought turns the -0 of a small depth into 0.
  if (std::abs(metres) < 10'000) return Fixed(std::round(metres) + 0.0, 0) + " m";
  return Trimmed(Fixed(metres / 1000, 1)) + " km";
}

}  // namespace KyC
