#pragma once

#include <array>
#include <vector>

#include "engine/common/geo_bbox.h"

// Boxes round places. One across the date line has a continuous range, such as 179 to 181.

namespace KyC {

// The same place with a latitude from -90 to 90: what is beyond a pole lies on its other side.
KyPoint3d WithLatitudeInRange(const KyPoint3d& place);

// These leave out places that are not finite. A ring round a pole reaches the pole.
KyGeoBBox BoxOfLine(const std::vector<KyPoint3d>& places);
KyGeoBBox BoxOfRing(const std::vector<KyPoint3d>& places);

// The box round several. It keeps their longitudes unless going round the other way makes it much narrower.
class KyBoxUnion {
 public:
  static KyGeoBBox Of(const auto& list, const auto& getBox) {
    KyBoxUnion boxes;
    for (const auto& each : list) boxes.Add(getBox(each));
    return boxes.Get();
  }

  void Add(const KyGeoBBox& box);
  KyGeoBBox Get() const;

 private:
  // With longitudes as given, from -180, and from 0.
  std::array<KyGeoBBox, 3> ways_;
};

}  // namespace KyC
