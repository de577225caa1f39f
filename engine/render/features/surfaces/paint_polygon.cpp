/*
 * Paints each set of polygon rings as a fill and then its outlines, and lends its helpers for
 * heights, outlines and the building style to other surfaces. A fill takes one of two ways: over
 * uneven ground it is draped, elsewhere it is laid through the resolved places.
 */
#include "engine/render/features/surfaces/paint_polygon.h"

#include "engine/render/features/lines/paint_lines.h"
#include "engine/render/features/surfaces/drape.h"
#include "engine/render/features/surfaces/paint_surfaces.h"
#include "engine/render/features/surfaces/sheets.h"
#include "engine/render/shaders/fill.h"

namespace KyC {
namespace {

// Unlit, so that a map shows the very colours that it was given.
struct PlainFill {
  struct Vertex {
    KySplitPosition position;
    glm::u8vec4 color;
    static constexpr KyAttribute kAttributes[] = {{3}, {3}, {4, KyAttribute::kUnitByte}};
  };

  // Has no members, so all plain fills are equal; the colour travels in the vertices instead.
  bool operator==(const PlainFill&) const = default;
  bool IsAnimated() const { return false; }
  void Use(KyRenderArgs& args, const KyDrawState& state, float opacity) const {
    UseWorldShader(args, Shaders::fill, state, opacity);
  }
};

void PaintFill(const KyPaint& paint, const KyRings& rings, const KyColor3& color) {
  const KyFit fit = paint.IsOnGround() ? KyFit::kLoose : KyFit::kClose;
  const bool draped = FollowsTerrain(paint, rings);
  // DrapedPatch gets the rings as they were given, since it applies the altitude mode and the
  // ground's height itself. Resolved rings would be raised twice.
  const KyPatch patch = draped ? DrapedPatch(paint, rings, fit) : PatchIn(ResolveRings(paint, rings), fit);
  const glm::u8vec4 bytes = ToBytes(color);
  const KyPlacement placement(paint, color.alpha >= 1, draped);
  KySheets<PlainFill>::Add(paint.batch, {}, placement, patch, [&](size_t i) {
    return PlainFill::Vertex{patch.points[i], bytes};
  });
}

const KySimplePolygonStyle3D& StyleOfPolygon(const KyPaint& paint) {
  // A member of a multi-geometry may carry no extrusion itself while the feature's whole geometry
  // does.
  const bool extruded = paint.geometry.GetExtrudeStyle() || paint.feature.GetGeometry()->GetExtrudeStyle();
  if (extruded && !paint.StyleAs<KySimplePolygonStyle3D>()) return BuildingStyle();
  return paint.StyleOrDefault<KySimplePolygonStyle3D>();
}

}  // namespace

const KySimplePolygonStyle3D& BuildingStyle() {
  // Built on the first call and kept, so callers may hold on to the reference.
  static const KySimplePolygonStyle3D style = [] {
    KySimplePolygonStyle3D plaster;
    plaster.SetFillColor({0.96f, 0.93f, 0.87f});
    plaster.SetOutlineVisible(false);
    return plaster;
  }();
  return style;
}

// Works on its own copy; a caller that no longer needs the path can move it in.
KyPath ResolvePath(const KyPaint& paint, KyPath path) {
  for (KyPoint3d& place : path) place = paint.Resolve(place);
  return path;
}

KyRings ResolveRings(const KyPaint& paint, KyRings rings) {
  for (KyPath& ring : rings) ring = ResolvePath(paint, std::move(ring));
  return rings;
}

void PaintOutlines(const KyPaint& paint, const KyRings& rings, const KyPolygonStyle3D& style) {
  const KyLineStyle3D* outline = OutlineOf(style);
  if (!outline) return;
  // Holes are outlined too, each as a closed line. The places go in unresolved, along with the
  // paint that knows their altitude mode.
  for (const KyPath& ring : rings) PaintPath(paint, ring, true, *outline);
}

// One style serves all ring sets. The fill and the outline are independent, so either may be
// missing.
void PaintPolygon(const KyPaint& paint, const KyGeoPolygon3D& polygon) {
  const KySimplePolygonStyle3D& style = StyleOfPolygon(paint);
  for (const KyRings& rings : RingsOf(polygon)) {
    if (style.IsFill()) PaintFill(paint, rings, paint.Tint(style.GetFillColor()));
    PaintOutlines(paint, rings, style);
  }
}

}  // namespace KyC
