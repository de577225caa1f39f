#pragma once

#include <cmath>
#include <limits>

namespace Platform {

// Truncates toward zero like a cast, but is defined for every double: NaN gives 0, and a value out of range
// gives the nearest integer in range.
template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

}  // namespace Platform
