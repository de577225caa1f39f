/*
 * Holds a geometry that is a single place, and a kind of it that adds text. The base's box and
 * moves work on it through the one place it visits and maps.
 */
#pragma once

#include "engine/feature/geometry/geometry.h"

namespace KyC {

class KyGeoPoint3D : public KyKind<KyGeoPoint3D, KyGeometry, KyGeometry::Type::kPoint> {
 public:
  void VisitPlaces(const PlaceVisitor& visit) const override { visit(position_); }
  void MapPlaces(const PlaceMapping& map) override { SetPosition(map(position_)); }

  const KyPoint3d& GetPosition() const { return position_; }
  void SetPosition(const KyPoint3d& place) { Change(position_, place); }
  double GetX() const { return position_.x; }
  void SetX(double value) { Change(position_.x, value); }
  double GetY() const { return position_.y; }
  void SetY(double value) { Change(position_.y, value); }
  double GetZ() const { return position_.z; }
  void SetZ(double value) { Change(position_.z, value); }

 private:
  // Longitude and latitude in degrees, then metres up.
  KyPoint3d position_;
};

// A point with a text.
class KyGeoMarker : public KyKind<KyGeoMarker, KyGeoPoint3D, KyGeometry::Type::kMarker> {
 public:
  const KyString& GetText() const { return text_; }
  void SetText(const KyString& value) { Change(text_, value); }

  // KyGeoPoint3D declares no settings of its own, so its call passes on the common ones before the
  // text.
  static void Fields(auto&& visit) {
    KyGeoPoint3D::Fields(visit);
    visit("text", &KyGeoMarker::text_);
  }

 private:
  KyString text_;
};

}  // namespace KyC
