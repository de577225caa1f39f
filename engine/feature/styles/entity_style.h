/*
 * Holds how a solid body is shown: its colour, faces, polygon mode, texture and light, on top of
 * what KyStyle3D keeps. KyKind ties the class to the tag kEntity, and the list in style.cpp names
 * it, so KyStyle::Create and KyStyle::Blended can deal with it.
 */
#pragma once

#include "engine/feature/styles/style.h"

namespace KyC {

enum class PolygonMode { kSolid = 0, kWireframe = 1, kPoints = 2 };

// How a solid body is drawn.
class KyEntityStyle3D : public KyKind<KyEntityStyle3D, KyStyle3D, KyStyle::Type::kEntity> {
 public:
  const KyColor3& GetEntityColor() const { return entityColor_; }
  void SetEntityColor(const KyColor3& value) { Change(entityColor_, value); }
  bool IsUsingBothFace() const { return usingBothFace_; }
  void SetUsingBothFace(bool value) { Change(usingBothFace_, value); }
  PolygonMode GetPolygonMode() const { return polygonMode_; }
  void SetPolygonMode(PolygonMode value) { Change(polygonMode_, value); }
  bool IsUsingTexture() const { return usingTexture_; }
  void SetUsingTexture(bool value) { Change(usingTexture_, value); }
  bool IsUsingLight() const { return usingLight_; }
  void SetUsingLight(bool value) { Change(usingLight_, value); }
  bool IsUsingSingleColor() const { return usingSingleColor_; }
  void SetUsingSingleColor(bool value) { Change(usingSingleColor_, value); }

  static void Fields(auto&& visit) {
    // The base's fields come first. The call has to be explicit, because this Fields hides the
    // base's one of the same name.
    KyStyle3D::Fields(visit);
    visit("entityColor", &KyEntityStyle3D::entityColor_);
    visit("usingBothFace", &KyEntityStyle3D::usingBothFace_);
    visit("polygonMode", &KyEntityStyle3D::polygonMode_);
    visit("usingTexture", &KyEntityStyle3D::usingTexture_);
    visit("usingLight", &KyEntityStyle3D::usingLight_);
    visit("usingSingleColor", &KyEntityStyle3D::usingSingleColor_);
  }

 private:
  KyColor3 entityColor_;  // multiplies the model's own colours
  bool usingBothFace_ = false;
  PolygonMode polygonMode_ = PolygonMode::kSolid;
  bool usingTexture_ = true;
  bool usingLight_ = true;
  // With a model component of 0.8 and an entity component of 0.5, false gives the product 0.4 and
  // true gives 0.5 alone.
  bool usingSingleColor_ = false;  // the entity colour in place of the model's
};

}  // namespace KyC
