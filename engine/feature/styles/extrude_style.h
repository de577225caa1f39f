#pragma once

#include "engine/feature/styles/style.h"

namespace KyC {

// What an extrusion's value is: metres to rise by, or the height above the sphere to reach.
enum class KyEExtrudeType { kByHeight = 0, kToAltitude = 1 };

// Draws a geometry out upward. The head is the geometry itself, the tail its moved copy, and the body what
// joins the two.
class KyExtrudeStyle : public KyRecord<KyExtrudeStyle> {
 public:
  KyEExtrudeType GetExtrudeType() const { return extrudeType_; }
  void SetExtrudeType(KyEExtrudeType value) { Change(extrudeType_, value); }
  double GetExtrudeValue() const { return extrudeValue_; }
  void SetExtrudeValue(double value) { Change(extrudeValue_, value); }
  bool IsTailPartVisible() const { return tailPartVisible_; }
  void SetTailPartVisible(bool value) { Change(tailPartVisible_, value); }
  bool IsHeadPartVisible() const { return headPartVisible_; }
  void SetHeadPartVisible(bool value) { Change(headPartVisible_, value); }
  bool IsBodyPartVisible() const { return bodyPartVisible_; }
  void SetBodyPartVisible(bool value) { Change(bodyPartVisible_, value); }
  const KyString& GetExtrudeField() const { return extrudeField_; }
  void SetExtrudeField(const KyString& value) { Change(extrudeField_, value); }
  KyStyle* GetBodyStyle() const { return Lend(bodyStyle_); }
  void SetBodyStyleCopy(const KyStyle* part) { ReplaceByCopy(bodyStyle_, part); }
  KyStyle* GetTailStyle() const { return Lend(tailStyle_); }
  void SetTailStyleCopy(const KyStyle* part) { ReplaceByCopy(tailStyle_, part); }

  static void Fields(auto&& visit) {
    visit("extrudeType", &KyExtrudeStyle::extrudeType_);
    visit("extrudeValue", &KyExtrudeStyle::extrudeValue_);
    visit("tailPartVisible", &KyExtrudeStyle::tailPartVisible_);
    visit("headPartVisible", &KyExtrudeStyle::headPartVisible_);
    visit("bodyPartVisible", &KyExtrudeStyle::bodyPartVisible_);
    visit("extrudeField", &KyExtrudeStyle::extrudeField_);
    visit("bodyStyle", &KyExtrudeStyle::bodyStyle_);
    visit("tailStyle", &KyExtrudeStyle::tailStyle_);
  }

 private:
  KyEExtrudeType extrudeType_ = KyEExtrudeType::kByHeight;
  double extrudeValue_ = 0;
  bool tailPartVisible_ = true;
  bool headPartVisible_ = true;
  bool bodyPartVisible_ = true;
  KyString extrudeField_;  // a field whose number replaces the value
  KyPart<KyStyle> bodyStyle_;
  KyPart<KyStyle> tailStyle_;
};

}  // namespace KyC
