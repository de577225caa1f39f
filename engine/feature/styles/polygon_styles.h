/*
 * Holds how an area is drawn: flags for its outline and its fill, a line style for the outline,
 * and a fill colour in the one kind defined here. The outline is a whole line style, so it can
 * bring vertices and arrows of its own.
 */
#pragma once

#include "engine/feature/styles/line_styles.h"

namespace KyC {

class KyPolygonStyle3D : public KyStyle3D {
 public:
  bool IsOutlineVisible() const { return outlineVisible_; }
  void SetOutlineVisible(bool value) { Change(outlineVisible_, value); }
  bool IsFill() const { return fill_; }
  void SetFill(bool value) { Change(fill_, value); }
  KyLineStyle3D* GetOutlineStyle() const { return Lend(outlineStyle_); }
  void SetOutlineStyleCopy(const KyLineStyle3D* part) { ReplaceByCopy(outlineStyle_, part); }

  static void Fields(auto&& visit) {
    KyStyle3D::Fields(visit);
    visit("outlineVisible", &KyPolygonStyle3D::outlineVisible_);
    visit("fill", &KyPolygonStyle3D::fill_);
    visit("outlineStyle", &KyPolygonStyle3D::outlineStyle_);
  }

 private:
  bool outlineVisible_ = true;
  bool fill_ = true;
  // The part is typed for the base, so the kind to create has to be named.
  KyPart<KyLineStyle3D> outlineStyle_ = KyPart<KyLineStyle3D>::Fresh<KySimpleLineStyle3D>();
};

class KySimplePolygonStyle3D
    : public KyKind<KySimplePolygonStyle3D, KyPolygonStyle3D, KyStyle::Type::kSimplePolygon> {
 public:
  const KyColor3& GetFillColor() const { return fillColor_; }
  void SetFillColor(const KyColor3& value) { Change(fillColor_, value); }

  static void Fields(auto&& visit) {
    KyPolygonStyle3D::Fields(visit);
    visit("fillColor", &KySimplePolygonStyle3D::fillColor_);
  }

 private:
  // The first three components match the default outline's line colour; only the fourth is set
  // lower, to 0.4.
  KyColor3 fillColor_{1, 0.8f, 0.2f, 0.4f};
};

}  // namespace KyC
