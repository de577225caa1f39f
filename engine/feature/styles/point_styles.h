/*
 * Holds the ways to mark a point: a dot, an icon, an icon with text, a model and a ball, each a
 * kind with its own tag. They share KyPointStyle3D, so a part of that type, such as the vertex
 * style of a line, can refer to whichever is wanted. The marker builds on the icon and adds a text
 * style as a part. The dot, the icon and the marker have setters, while the model and the ball are
 * filled through Fields.
 */
#pragma once

#include "engine/feature/styles/style.h"
#include "engine/feature/styles/text_style.h"

namespace KyC {

// Adds no members, but sets the point kinds apart by type, so a line or polygon style cannot be
// passed as a vertex style. It has no Fields of its own, so KyPointStyle3D::Fields finds the one
// of KyStyle3D.
class KyPointStyle3D : public KyStyle3D {};

// A round dot.
class KySimplePointStyle3D
    : public KyKind<KySimplePointStyle3D, KyPointStyle3D, KyStyle::Type::kSimplePoint> {
 public:
  const KyColor3& GetPointColor() const { return pointColor_; }
  void SetPointColor(const KyColor3& value) { Change(pointColor_, value); }
  float GetPointSize() const { return pointSize_; }
  void SetPointSize(float value) { Change(pointSize_, value); }

  static void Fields(auto&& visit) {
    KyPointStyle3D::Fields(visit);
    visit("pointColor", &KySimplePointStyle3D::pointColor_);
    visit("pointSize", &KySimplePointStyle3D::pointSize_);
  }

 private:
  KyColor3 pointColor_{1, 0.42f, 0.21f};
  float pointSize_ = 10;  // in CSS pixels
};

// Both a kind in its own right and the base of KyMarkerStyle3D. A cast to this class therefore
// succeeds for a marker too; compare GetType with the tag where the two must be told apart.
class KyIconPointStyle3D : public KyKind<KyIconPointStyle3D, KyPointStyle3D, KyStyle::Type::kIconPoint> {
 public:
  const KyColor3& GetIconColor() const { return iconColor_; }
  void SetIconColor(const KyColor3& value) { Change(iconColor_, value); }
  float GetIconScale() const { return iconScale_; }
  void SetIconScale(float value) { Change(iconScale_, value); }
  const KyString& GetIconPath() const { return iconPath_; }
  void SetIconPath(const KyString& value) { Change(iconPath_, value); }
  bool IsFixedSize() const { return fixedSize_; }
  void SetFixedSize(bool value) { Change(fixedSize_, value); }
  bool IsIconAvoidance() const { return iconAvoidance_; }
  void SetIconAvoidance(bool value) { Change(iconAvoidance_, value); }

  static void Fields(auto&& visit) {
    KyPointStyle3D::Fields(visit);
    visit("iconColor", &KyIconPointStyle3D::iconColor_);
    visit("iconScale", &KyIconPointStyle3D::iconScale_);
    visit("iconPath", &KyIconPointStyle3D::iconPath_);
    visit("fixedSize", &KyIconPointStyle3D::fixedSize_);
    visit("iconAvoidance", &KyIconPointStyle3D::iconAvoidance_);
  }

 private:
  KyColor3 iconColor_;
  float iconScale_ = 1;
  KyString iconPath_;  // empty for the engine's own pin
  bool fixedSize_ = true;
  // Off for the icon, while the marker's textAvoidance_ starts on; the two flags are set
  // separately.
  bool iconAvoidance_ = false;
};

// An icon with the marker's text.
class KyMarkerStyle3D : public KyKind<KyMarkerStyle3D, KyIconPointStyle3D, KyStyle::Type::kMarker> {
 public:
  bool IsIconVisible() const { return iconVisible_; }
  void SetIconVisible(bool value) { Change(iconVisible_, value); }
  bool IsTextVisible() const { return textVisible_; }
  void SetTextVisible(bool value) { Change(textVisible_, value); }
  bool IsTextAvoidance() const { return textAvoidance_; }
  void SetTextAvoidance(bool value) { Change(textAvoidance_, value); }
  KyTextStyle* GetTextStyle() const { return Lend(textStyle_); }
  // Copies the caller's style, which stays with the caller; SetTextStyleDirectly below takes over
  // the one it is given.
  void SetTextStyleCopy(const KyTextStyle* part) { ReplaceByCopy(textStyle_, part); }
  // Takes the owner by value and moves it on, so the style itself becomes the part and no copy is
  // made here.
  void SetTextStyleDirectly(KyOwner<KyTextStyle> part) { Replace(textStyle_, std::move(part)); }

  static void Fields(auto&& visit) {
    // Goes through the icon's Fields, not straight to KyPointStyle3D, or the icon's colour, scale,
    // path and flags would be left out for markers.
    KyIconPointStyle3D::Fields(visit);
    visit("iconVisible", &KyMarkerStyle3D::iconVisible_);
    visit("textVisible", &KyMarkerStyle3D::textVisible_);
    visit("textAvoidance", &KyMarkerStyle3D::textAvoidance_);
    visit("textStyle", &KyMarkerStyle3D::textStyle_);
  }

 private:
  bool iconVisible_ = true;
  bool textVisible_ = true;
  bool textAvoidance_ = true;
  KyPart<KyTextStyle> textStyle_ = KyPart<KyTextStyle>::Fresh();
};

// A model at the point. Only a file can give it settings.
class KyModelPointStyle3D : public KyKind<KyModelPointStyle3D, KyPointStyle3D, KyStyle::Type::kModelPoint> {
 public:
  const KyString& GetModelPath() const { return modelPath_; }
  double GetModelScale() const { return modelScale_; }

  static void Fields(auto&& visit) {
    KyPointStyle3D::Fields(visit);
    // With no setters in the class, these two lines are the way in for the path and the scale;
    // without them the members would keep their defaults.
    visit("modelPath", &KyModelPointStyle3D::modelPath_);
    visit("modelScale", &KyModelPointStyle3D::modelScale_);
  }

 private:
  KyString modelPath_;
  double modelScale_ = 1;
};

// A ball at the point. Only a file can give it settings.
class KyGeometryPointStyle3D
    : public KyKind<KyGeometryPointStyle3D, KyPointStyle3D, KyStyle::Type::kGeometryPoint> {
 public:
  const KyColor3& GetColor() const { return color_; }
  double GetRadius() const { return radius_; }

  static void Fields(auto&& visit) {
    KyPointStyle3D::Fields(visit);
    visit("color", &KyGeometryPointStyle3D::color_);
    visit("radius", &KyGeometryPointStyle3D::radius_);
  }

 private:
  KyColor3 color_{1, 0.42f, 0.21f};
  // In metres, where the dot's pointSize_ is in pixels, so the two numbers cannot be carried over
  // from one style to the other.
  double radius_ = 1;  // in metres
};

}  // namespace KyC
