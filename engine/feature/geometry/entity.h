/*
 * Places a geometry at one position and gives it an offset, a scale and a rotation about that
 * place. The position is the only place it reports, so the base's moves and box reach it through
 * VisitPlaces and MapPlaces, while scaling and turning change stored settings and leave the
 * position alone. Kinds with a body combine these settings: GetAxes turns body coordinates into
 * metres, then the offset is added.
 */
#pragma once

#include <glm/mat3x3.hpp>

#include "engine/feature/geometry/geometry.h"

namespace KyC {

// A solid body at a place. Its x is east, y north and z up.
class KyGeoEntity : public KyGeometry {
 public:
  void VisitPlaces(const PlaceVisitor& visit) const override { visit(position_); }
  void MapPlaces(const PlaceMapping& map) override { SetPosition(map(position_)); }
  // Factors multiply what is there: scaling by 2 and then by 3 leaves 6. After a factor of 0 only
  // SetScale or a single-axis setter brings that axis back.
  void Scale(double x, double y, double z) override { SetScale({scale_.x * x, scale_.y * y, scale_.z * z}); }
  // Adds degree by degree to the stored angles, without composing the two turns or wrapping the
  // sum: 350 and then 20 gives 370.
  void Rotate(double x, double y, double z) override {
    SetRotation({rotation_.x + x, rotation_.y + y, rotation_.z + z});
  }

  // Its scale and rotation: where its own axes point, in metres east, north and up.
  glm::dmat3 GetAxes() const;

  const KyPoint3d& GetPosition() const { return position_; }
  void SetPosition(const KyPoint3d& place) { Change(position_, place); }
  double GetPositionX() const { return position_.x; }
  void SetPositionX(double value) { Change(position_.x, value); }
  double GetPositionY() const { return position_.y; }
  void SetPositionY(double value) { Change(position_.y, value); }
  double GetPositionZ() const { return position_.z; }
  void SetPositionZ(double value) { Change(position_.z, value); }

  double GetOffsetMetersX() const { return offsetMeters_.x; }
  void SetOffsetMetersX(double value) { Change(offsetMeters_.x, value); }
  double GetOffsetMetersY() const { return offsetMeters_.y; }
  void SetOffsetMetersY(double value) { Change(offsetMeters_.y, value); }
  double GetOffsetMetersZ() const { return offsetMeters_.z; }
  void SetOffsetMetersZ(double value) { Change(offsetMeters_.z, value); }

  double GetScaleX() const { return scale_.x; }
  void SetScaleX(double value) { Change(scale_.x, value); }
  double GetScaleY() const { return scale_.y; }
  void SetScaleY(double value) { Change(scale_.y, value); }
  double GetScaleZ() const { return scale_.z; }
  void SetScaleZ(double value) { Change(scale_.z, value); }

  double GetRotateX() const { return rotation_.x; }
  void SetRotateX(double value) { Change(rotation_.x, value); }
  double GetRotateY() const { return rotation_.y; }
  void SetRotateY(double value) { Change(rotation_.y, value); }
  double GetRotateZ() const { return rotation_.z; }
  void SetRotateZ(double value) { Change(rotation_.z, value); }

  const KyPoint3d& GetOffsetMeters() const { return offsetMeters_; }
  void SetOffsetMeters(const KyPoint3d& value) { Change(offsetMeters_, value); }
  const KyPoint3d& GetScale() const { return scale_; }
  void SetScale(const KyPoint3d& value) { Change(scale_, value); }
  const KyPoint3d& GetRotation() const { return rotation_; }
  void SetRotation(const KyPoint3d& value) { Change(rotation_, value); }

  // Derived kinds call this first and then visit their own settings.
  static void Fields(auto&& visit) {
    KyGeometry::Fields(visit);
    visit("offsetMeters", &KyGeoEntity::offsetMeters_);
    visit("scale", &KyGeoEntity::scale_);
    visit("rotation", &KyGeoEntity::rotation_);
  }

 private:
  // Metres east, north and up, added after scale and rotation, so neither of them alters it.
  KyPoint3d offsetMeters_;
  KyPoint3d scale_{1, 1, 1};
  KyPoint3d rotation_;  // degrees anticlockwise about x, then y, then z
  // Degrees of longitude in x and latitude in y, metres up in z, unlike the offset, which is all
  // in metres.
  KyPoint3d position_;
};

}  // namespace KyC
