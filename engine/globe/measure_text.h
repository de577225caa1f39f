#pragma once

#include <string>

namespace KyC {

// How a ruler writes its figure. Any other number counts as kAutomatic.
enum class KyValueMode { kAutomatic = 0, kMetres = 1, kKilometres = 2 };

// "230 m", "1.23 km": metres below a kilometre, kilometres above, unless the mode says which.
std::string LengthText(double metres, int valueMode);
// "4.50 km²": square metres below a tenth of a square kilometre, unless the mode says which.
std::string AreaText(double squareMetres, int valueMode);

}  // namespace KyC
