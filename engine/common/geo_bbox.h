#pragma once

#include "engine/common/rect2d.h"

namespace KyC {

// A box in longitude, latitude and height, its faces included.
// A new box is empty until something is set or merged: it reads as zeros, contains nothing, and adds nothing
// to a merge.
class KyGeoBBox {
 public:
  // Any two opposite corners.
  void SetValue(const KyPoint3d& corner, const KyPoint3d& opposite);
  void SetValue(double minX, double minY, double minZ, double maxX, double maxY, double maxZ) {
    SetValue({minX, minY, minZ}, {maxX, maxY, maxZ});
  }
  void Merge(const KyGeoBBox& other);

  bool IsEmpty() const { return empty_; }
  bool Contains(double x, double y, double z) const;
  bool Contains(const KyGeoBBox& other) const;

  double GetMinX() const { return min_.x; }
  double GetMinY() const { return min_.y; }
  double GetMinZ() const { return min_.z; }
  double GetMaxX() const { return max_.x; }
  double GetMaxY() const { return max_.y; }
  double GetMaxZ() const { return max_.z; }
  void SetMinX(double value) { Set(min_.x, value); }
  void SetMinY(double value) { Set(min_.y, value); }
  void SetMinZ(double value) { Set(min_.z, value); }
  void SetMaxX(double value) { Set(max_.x, value); }
  void SetMaxY(double value) { Set(max_.y, value); }
  void SetMaxZ(double value) { Set(max_.z, value); }

  KyRect2d GetGeoBounds() const { return {min_.x, max_.y, max_.x, min_.y}; }
  KyPoint2d GetCenterPoint2d() const { return GetGeoBounds().CenterPoint(); }
  KyPoint3d GetCenterPoint() const { return CenterAt((min_.z + max_.z) / 2); }
  KyPoint3d GetTopCenterPoint() const { return CenterAt(max_.z); }
  KyPoint3d GetBottomCenterPoint() const { return CenterAt(min_.z); }

  friend bool operator==(const KyGeoBBox& a, const KyGeoBBox& b) {
    return a.min_ == b.min_ && a.max_ == b.max_;
  }

 private:
  void Set(double& bound, double value) {
    bound = value;
    empty_ = false;
  }
  KyPoint3d CenterAt(double z) const { return {(min_.x + max_.x) / 2, (min_.y + max_.y) / 2, z}; }

  KyPoint3d min_;
  KyPoint3d max_;
  bool empty_ = true;
};

}  // namespace KyC
