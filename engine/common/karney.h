#pragma once

// The geodesic formulas of Boost.Geometry, mended. Include them only through this header.

#include <boost/geometry/util/math.hpp>

#include <cmath>

// Boost's own turns a negative count of quarter turns to unsigned, which is undefined, and which WebAssembly
// makes 0: every latitude south of 45 degrees would get the sine and cosine of another angle. This is the
// same, but for that count.
template <>
inline void boost::geometry::math::sin_cos_degrees<double>(const double& x, double& sinx, double& cosx) {
  double remainder = std::fmod(x, 360.0);
  const double quotient = std::floor(remainder / 90 + 0.5);
  remainder = (remainder - 90 * quotient) * d2r<double>();
  const double s = std::sin(remainder);
  const double c = std::cos(remainder);
  switch (static_cast<int>(quotient) & 3) {
    case 0:
      sinx = s, cosx = c;
      break;
    case 1:
      sinx = c, cosx = -s;
      break;
    case 2:
      sinx = -s, cosx = -c;
      break;
    default:
      sinx = -c, cosx = s;
      break;
  }
  // Only sin(-0) is -0.
  if (x != 0) sinx += 0.0, cosx += 0.0;
}

// GCC takes a variable that Boost sets on every path but one it cannot follow for unset.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry/formulas/karney_direct.hpp>
#include <boost/geometry/formulas/karney_inverse.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
