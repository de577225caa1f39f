/*
 * Turns a length or an area into text, in a small or a large unit, with decimals chosen by the
 * size of the figure after conversion.
 */
#include "engine/globe/measure_text.h"

#include <cmath>
#include <cstdio>

namespace KyC {
namespace {

KyValueMode ModeOf(int valueMode) {
  return valueMode == 1 || valueMode == 2 ? static_cast<KyValueMode>(valueMode) : KyValueMode::kAutomatic;
}

// Three figures or more, so that a reading does not flicker in its last places.
std::string Number(double value, const char* unit) {
  const double size = std::abs(value);
  // In automatic mode 1234 m is divided first and then sized, so 1.234 prints as "1.23 km"; 45.67
  // m gives "45.7 m".
  const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : 2;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
  return text;
}

std::string InUnits(double value, double large, double toLarge, int valueMode, const char* smallUnit,
                    const char* largeUnit) {
  const KyValueMode mode = ModeOf(valueMode);
  const bool inLarge =
      mode == KyValueMode::kKilometres || (mode == KyValueMode::kAutomatic && value >= large);
  return inLarge ? Number(value / toLarge, largeUnit) : Number(value, smallUnit);
}

}  // namespace

std::string LengthText(double metres, int valueMode) {
  return InUnits(metres, 1e3, 1e3, valueMode, "m", "km");
}

std::string AreaText(double squareMetres, int valueMode) {
  // The switch comes before a whole large unit is reached: 250000 m² is past 1e5 and reads "0.25
  // km²".
  return InUnits(squareMetres, 1e5, 1e6, valueMode, "m²", "km²");
}

}  // namespace KyC
