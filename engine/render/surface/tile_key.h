#pragma once

#include <array>
#include <cmath>
#include <compare>

#include "engine/common/points.h"

namespace KyC {

// A tile of the geographic quadtree: two at level 0, columns from the date line, rows from the north.
struct KyTileKey {
  int level = 0;
  int column = 0;
  int row = 0;

  double Degrees() const { return std::ldexp(180.0, -level); }

  // `u` runs from 0 to 1 eastward and `v` southward.
  KyPoint3d PlaceAt(double u, double v) const {
    return {(column + u) * Degrees() - 180, 90 - (row + v) * Degrees(), 0};
  }

  std::array<KyTileKey, 4> Children() const {
    const auto child = [&](int right, int down) {
      return KyTileKey{level + 1, 2 * column + right, 2 * row + down};
    };
    return {child(0, 0), child(1, 0), child(0, 1), child(1, 1)};
  }

  auto operator<=>(const KyTileKey&) const = default;  // NOLINT(modernize-use-nullptr): it misreads <=>
};

}  // namespace KyC
