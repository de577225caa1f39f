#pragma once

#include <cmath>

#include "engine/common/points.h"

namespace KyC {

// Serves maps, where top is the greater, and screens, where it is the lesser; so sizes carry no sign.
struct KyRect2d {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double Width() const { return std::abs(right - left); }
  double Height() const { return std::abs(top - bottom); }
  KyPoint2d CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

}  // namespace KyC
