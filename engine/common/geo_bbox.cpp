/*
 * Orders corners axis by axis into a least and a greatest point; merging and containment compare
 * these as plain numbers, with no wrapping of longitude.
 */
#include "engine/common/geo_bbox.h"

#include <algorithm>

namespace KyC {
namespace {

KyPoint3d Least(const KyPoint3d& a, const KyPoint3d& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

KyPoint3d Greatest(const KyPoint3d& a, const KyPoint3d& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace

void KyGeoBBox::SetValue(const KyPoint3d& corner, const KyPoint3d& opposite) {
  min_ = Least(corner, opposite);
  max_ = Greatest(corner, opposite);
  empty_ = false;
}

void KyGeoBBox::Merge(const KyGeoBBox& other) {
  // Widening from an empty box's zeros would turn a merged 10 to 20 into 0 to 20, so the other is
  // copied whole.
  if (empty_) {
    *this = other;
  } else if (!other.empty_) {
    min_ = Least(min_, other.min_);
    max_ = Greatest(max_, other.max_);
  }
}

bool KyGeoBBox::Contains(double x, double y, double z) const {
  return !empty_ && x >= min_.x && x <= max_.x && y >= min_.y && y <= max_.y && z >= min_.z && z <= max_.z;
}

bool KyGeoBBox::Contains(const KyGeoBBox& other) const {
  // Two corners suffice; the point test covers this box being empty.
  return !other.empty_ && Contains(other.min_.x, other.min_.y, other.min_.z) &&
         Contains(other.max_.x, other.max_.y, other.max_.z);
}

}  // namespace KyC
