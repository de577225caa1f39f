#pragma once

#include <vector>

#include "engine/feature/geometry/geometry.h"

namespace KyC {

using KyPath = std::vector<KyPoint3d>;

// What polylines and polygons share: parts, each a row of places.
class KyPartedGeometry : public KyGeometry {
 public:
  void VisitPlaces(const PlaceVisitor& visit) const override;
  void MapPlaces(const PlaceMapping& map) override;

  const std::vector<KyPath>& GetParts() const { return parts_; }
  void SetParts(std::vector<KyPath> parts);
  int GetSubCount() const { return static_cast<int>(parts_.size()); }

  // These refuse a part without places, or with one that is not finite, and an index that is out of range.
  bool AddSub(KyPath part) { return InsertSub(GetSubCount(), std::move(part)); }
  bool InsertSub(int index, KyPath part);
  bool DelSub(int index);
  void Clear() { SetParts({}); }

  void SetAltitude(double altitude);

 protected:
  // Gives `target` the parts, and the altitude mode, label and camera state of this geometry.
  void ConvertTo(KyPartedGeometry& target, std::vector<KyPath> parts) const;

 private:
  std::vector<KyPath> parts_;
};

}  // namespace KyC
