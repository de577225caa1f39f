#pragma once

#include "engine/globe/ruler.h"

namespace KyC {

// Measures between two places, how far one lies above the other. It shows a line up from the lower place to
// the height of the higher and across to it, with its reading half way up.
class KyRulerHeight : public KyRuler {
 public:
  using KyRuler::KyRuler;

  // For a space of 0, the difference of the places' heights over the ellipsoid; else the straight line
  // between them through space.
  double GetHeight(int space) const;

  bool CanEnd() const override { return CountPlaces() >= 2; }
  bool IsWhole() const override { return CountPlaces() == 2; }

 private:
  Figure Draw(const KyPath& measured) const override;
};

}  // namespace KyC
