/*
 * Holds the settings for one end of a pipe; KyPipeLineStyle3D has room for two, one for the head
 * and one for the tail. The extent, the joint radius and the joint point each have a string
 * setting beside them with Field added to the name.
 */
#pragma once

#include "engine/common/fields.h"

namespace KyC {

// How one end of a pipe meets its neighbour.
class KyPipeJointParam : public KyRecord<KyPipeJointParam> {
 public:
  bool IsDiffRadius() const { return diffRadius_; }
  void SetDiffRadius(bool value) { Change(diffRadius_, value); }
  float GetExtent() const { return extent_; }
  void SetExtent(float value) { Change(extent_, value); }
  float GetJointRadius() const { return jointRadius_; }
  void SetJointRadius(float value) { Change(jointRadius_, value); }
  const KyPoint3d& GetJointPoint() const { return jointPoint_; }
  void SetJointPoint(const KyPoint3d& value) { Change(jointPoint_, value); }
  // The string and the number are separate members: setting one leaves the other as it was.
  const KyString& GetJointRadiusField() const { return jointRadiusField_; }
  void SetJointRadiusField(const KyString& value) { Change(jointRadiusField_, value); }
  const KyString& GetExtentField() const { return extentField_; }
  void SetExtentField(const KyString& value) { Change(extentField_, value); }
  const KyString& GetJointPointField() const { return jointPointField_; }
  void SetJointPointField(const KyString& value) { Change(jointPointField_, value); }

  static void Fields(auto&& visit) {
    visit("diffRadius", &KyPipeJointParam::diffRadius_);
    visit("extent", &KyPipeJointParam::extent_);
    visit("jointRadius", &KyPipeJointParam::jointRadius_);
    visit("jointPoint", &KyPipeJointParam::jointPoint_);
    visit("jointRadiusField", &KyPipeJointParam::jointRadiusField_);
    visit("extentField", &KyPipeJointParam::extentField_);
    visit("jointPointField", &KyPipeJointParam::jointPointField_);
  }

 private:
  bool diffRadius_ = false;
  float extent_ = 0;
  // A float, while the pipe's own radius is a double. The same 0.1 in both does not compare equal,
  // since the float widens to about 0.1000000015.
  float jointRadius_ = 0;
  KyPoint3d jointPoint_;
  KyString jointRadiusField_;
  KyString extentField_;
  KyString jointPointField_;
};

}  // namespace KyC
