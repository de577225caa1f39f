#pragma once

#include <algorithm>
#include <vector>

#include "engine/feature/geometry/geometry.h"
#include "engine/feature/sphere/boxes.h"

namespace KyC {

// Several geometries as one. Only a file can give it members. One without a style of its own has the whole's.
class KyGeoMultiGeometry : public KyKind<KyGeoMultiGeometry, KyGeometry, KyGeometry::Type::kMulti> {
 public:
  void VisitPlaces(const PlaceVisitor& visit) const override {
    for (const KyPart<KyGeometry>& member : members_) member->VisitPlaces(visit);
  }
  void MapPlaces(const PlaceMapping& map) override {
    for (const KyPart<KyGeometry>& member : members_) Lend(member)->MapPlaces(map);
  }
  KyGeoBBox GetGeoBBox() const override {
    return KyBoxUnion::Of(members_, [](const KyPart<KyGeometry>& member) { return member->GetGeoBBox(); });
  }

  // Each member plays by its own settings.
  bool IsUnderWay() const override {
    return std::any_of(members_.begin(), members_.end(),
                       [](const auto& member) { return member->IsUnderWay(); });
  }
  bool AdvancePlayTime(double seconds) override {
    bool stepped = false;
    for (const KyPart<KyGeometry>& member : members_) stepped |= member->AdvancePlayTime(seconds);
    return stepped;
  }

  const std::vector<KyPart<KyGeometry>>& GetMembers() const { return members_; }
  void AddMember(KyRef<KyGeometry> member) { Replace(members_.emplace_back(), std::move(member)); }

 private:
  std::vector<KyPart<KyGeometry>> members_;
};

}  // namespace KyC
