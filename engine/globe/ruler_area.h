#pragma once

#include "engine/globe/ruler.h"

namespace KyC {

// Measures the area inside a ring of places. Its reading is in the middle of them.
class KyRulerArea : public KyRuler {
 public:
  using KyRuler::KyRuler;

  // In square metres: on the ellipsoid for 0, else over the terrain.
  double GetArea(int overTerrain) const;

  bool CanEnd() const override { return CountPlaces() >= 3; }

 private:
  Figure Draw(const KyPath& measured) const override;
  // The area on the ellipsoid, stretched as much as the ground inside slopes on the whole.
  double AreaOverTerrain(const KyPath& ring, double flat) const;
};

}  // namespace KyC
