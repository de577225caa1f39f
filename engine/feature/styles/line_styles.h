/*
 * Holds the line styles: a common base with the vertices and arrows that a line may carry, and two
 * kinds built on it, one drawn with a width in pixels and one as a pipe measured in metres. Point
 * and arrow styles hang off the base as parts, so a line style is a small tree of styles. Fields
 * runs from KyStyle3D through the base to the kind, with one visitor taken along the whole way.
 */
#pragma once

#include "engine/feature/styles/arrow_style.h"
#include "engine/feature/styles/pipe_joint_param.h"
#include "engine/feature/styles/point_styles.h"

namespace KyC {

// Vertices and arrows that are visible but have no style are drawn in a default one.
class KyLineStyle3D : public KyStyle3D {
 public:
  bool IsVertextVisible() const { return vertexVisible_; }
  void SetVertexVisible(bool value) { Change(vertexVisible_, value); }
  KyPointStyle3D* GetVertexStyle() const { return Lend(vertexStyle_); }
  // Puts a copy in the part, so the caller keeps its own style and later changes to that one do
  // not show here. A pointer taken earlier from GetVertexStyle no longer leads to the style in
  // use.
  void SetVertexStyle(const KyPointStyle3D* part) { ReplaceByCopy(vertexStyle_, part); }
  bool IsArrowVisible() const { return arrowVisible_; }
  void SetArrowVisible(bool value) { Change(arrowVisible_, value); }
  KyArrowStyle* GetArrowStyle() const { return Lend(arrowStyle_); }
  void SetArrowStyle(const KyArrowStyle* part) { ReplaceByCopy(arrowStyle_, part); }

  static void Fields(auto&& visit) {
    // The visitor is passed on by reference, so one that counts or collects sees the base's fields
    // and these in a single run.
    KyStyle3D::Fields(visit);
    visit("vertexVisible", &KyLineStyle3D::vertexVisible_);
    visit("vertexStyle", &KyLineStyle3D::vertexStyle_);
    visit("arrowVisible", &KyLineStyle3D::arrowVisible_);
    visit("arrowStyle", &KyLineStyle3D::arrowStyle_);
  }

 private:
  bool vertexVisible_ = false;
  // Empty at first, as is arrowStyle_: turning the matching flag on does not fill the part, and
  // setting the part does not turn the flag on.
  KyPart<KyPointStyle3D> vertexStyle_;
  bool arrowVisible_ = false;
  KyPart<KyArrowStyle> arrowStyle_;
};

// A line of even width and one colour. KyKind supplies the tag by which style.cpp recognises it.
class KySimpleLineStyle3D : public KyKind<KySimpleLineStyle3D, KyLineStyle3D, KyStyle::Type::kSimpleLine> {
 public:
  const KyColor3& GetLineColor() const { return lineColor_; }
  void SetLineColor(const KyColor3& value) { Change(lineColor_, value); }
  float GetLineWidth() const { return lineWidth_; }
  void SetLineWidth(float value) { Change(lineWidth_, value); }
  KyELineType GetLineType() const { return lineType_; }
  void SetLineType(KyELineType value) { Change(lineType_, value); }

  static void Fields(auto&& visit) {
    KyLineStyle3D::Fields(visit);
    visit("lineColor", &KySimpleLineStyle3D::lineColor_);
    visit("lineWidth", &KySimpleLineStyle3D::lineWidth_);
    visit("lineType", &KySimpleLineStyle3D::lineType_);
  }

 private:
  // Three components are given; the fourth is KyColor3's default.
  KyColor3 lineColor_{1, 0.8f, 0.2f};
  float lineWidth_ = 2.5f;  // in CSS pixels
  KyELineType lineType_ = KyELineType::kSolid;
};

// A tube along the line, with sizes in metres, so a radius here cannot be swapped for a lineWidth_
// in pixels.
class KyPipeLineStyle3D : public KyKind<KyPipeLineStyle3D, KyLineStyle3D, KyStyle::Type::kPipeLine> {
 public:
  const KyColor3& GetColor() const { return color_; }
  void SetColor(const KyColor3& value) { Change(color_, value); }
  double GetRadius() const { return radius_; }
  void SetRadius(double value) { Change(radius_, value); }
  double GetThickness() const { return thickness_; }
  void SetThickness(double value) { Change(thickness_, value); }
  double GetCornerSliceAngle() const { return cornerSliceAngle_; }
  void SetCornerSliceAngle(double value) { Change(cornerSliceAngle_, value); }
  int GetSlice() const { return slice_; }
  void SetSlice(int value) { Change(slice_, value); }
  KyPipeJointParam* GetHeadJointParam() const { return Lend(headJointParam_); }
  void SetHeadJointParamCopy(const KyPipeJointParam* part) { ReplaceByCopy(headJointParam_, part); }
  KyPipeJointParam* GetTailJointParam() const { return Lend(tailJointParam_); }
  void SetTailJointParamCopy(const KyPipeJointParam* part) { ReplaceByCopy(tailJointParam_, part); }

  static void Fields(auto&& visit) {
    KyLineStyle3D::Fields(visit);
    visit("color", &KyPipeLineStyle3D::color_);
    visit("radius", &KyPipeLineStyle3D::radius_);
    visit("thickness", &KyPipeLineStyle3D::thickness_);
    visit("cornerSliceAngle", &KyPipeLineStyle3D::cornerSliceAngle_);
    visit("slice", &KyPipeLineStyle3D::slice_);
    visit("headJointParam", &KyPipeLineStyle3D::headJointParam_);
    visit("tailJointParam", &KyPipeLineStyle3D::tailJointParam_);
  }

 private:
  KyColor3 color_{0.2f, 0.6f, 0.95f};
  double radius_ = 0.5;           // outside, in metres
  // Taken off the outside radius: 0.1 with the default radius of 0.5 leaves a bore of radius 0.4.
  double thickness_ = 0;          // of the wall; 0 closes the ends
  // At 15 degrees a right-angled corner is made of 90 / 15 = 6 pieces; a smaller angle gives a
  // rounder bend and more of them.
  double cornerSliceAngle_ = 15;  // degrees of bend to each piece of a corner
  // Sixteen sides put 360 / 16 = 22.5 degrees between one edge of the cross-section and the next.
  int slice_ = 16;                // sides
  KyPart<KyPipeJointParam> headJointParam_;
  KyPart<KyPipeJointParam> tailJointParam_;
};

}  // namespace KyC
