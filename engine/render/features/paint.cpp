/*
 * Routes one geometry of a feature to the painter of its kind. PaintGeometry drops it if a place
 * is out of bounds, settles the style and whether the plain highlight tint applies, and binds
 * these with the batch in a KyPaint. Dynamic geometry then goes to PaintTraveller alone; the rest
 * goes through PaintShape, followed by its extrusion and label. A multi-geometry comes back into
 * PaintGeometry once for each member, so bounds, style and tint are settled anew at each level.
 */
#include "engine/render/features/paint.h"

#include "engine/feature/geometry/multi_geometry.h"
#include "engine/feature/geometry/stand_in.h"
#include "engine/render/features/effects/paint_effects.h"
#include "engine/render/features/lines/paint_lines.h"
#include "engine/render/features/models/paint_models.h"
#include "engine/render/features/surfaces/paint_surfaces.h"
#include "engine/render/features/symbols/paint_symbols.h"

namespace KyC {
namespace {

constexpr KyColor3 kHighlight{0.1f, 1, 1};
constexpr double kMaxHeight = 1e9;

bool HasOnlyDrawablePlaces(const KyGeometry& geometry) {
  bool drawable = true;
  geometry.VisitPlaces([&](const KyPoint3d& place) { drawable = drawable && IsDrawable(place); });
  return drawable;
}

// The geometry's own, else the scene's for markers and models.
const KyStyle* HighlightStyleOf(KyRenderArgs& args, const KyGeometry& geometry) {
  if (const KyStyle* own = geometry.GetHighlightStyle()) return own;
  using enum KyGeometry::Type;
  const KyGeometry::Type type = geometry.GetType();
  if (type == kMarker || type == kDynamicMarker) return args.GetHighlightMarkerStyle();
  if (type == kModel) return args.GetHighlightEntityStyle();
  return nullptr;
}

void PaintMembers(const KyPaint& paint, const KyGeoMultiGeometry& multi) {
  for (const KyPart<KyGeometry>& member : multi.GetMembers()) {
    // Hands down the style already chosen for the whole, highlight included, for members that have
    // none of their own.
    PaintGeometry(paint.batch, paint.args, paint.feature, *member.get(), paint.style);
  }
}

void PaintShape(const KyPaint& paint) {
  const KyGeometry& geometry = paint.geometry;
  // The casts are unchecked, so a geometry's type value must match the class it is cast to here.
  switch (geometry.GetType()) {
    using enum KyGeometry::Type;
    case kPoint:
    case kMarker:
      return PaintPoint(paint, static_cast<const KyGeoPoint3D&>(geometry));
    case kPolyline:
      return PaintPolyline(paint, static_cast<const KyGeoPolyline3D&>(geometry));
    case kPolygon:
      return PaintPolygon(paint, static_cast<const KyGeoPolygon3D&>(geometry));
    case kWater:
      return PaintWater(paint, static_cast<const KyGeoWater&>(geometry));
    case kGroundOverlay:
      return PaintGroundOverlay(paint, static_cast<const KyGeoGroundOverlay&>(geometry));
    case kModel:
      return PaintModel(paint, static_cast<const KyGeoModel&>(geometry));
    case kMulti:
      return PaintMembers(paint, static_cast<const KyGeoMultiGeometry&>(geometry));
    case kDynamicPoint:
    case kDynamicMarker:
    case kDynamicRoute:
      return;  // their stand-ins are painted
    case kFXParticle:
    case kFXSpark:
      return PaintParticles(paint, static_cast<const KyGeoFX&>(geometry));
    case kFountain:
      return PaintFountain(paint, static_cast<const KyGeoFountain&>(geometry));
    case kPit:
      return;  // a pit shapes the ground when the scene is given it, and not as a feature
  }
}

}  // namespace

KyColor3 KyPaint::Tint(const KyColor3& color) const {
  if (!tinted) return Fade(color);
  KyColor3 lit = Blend(color, kHighlight, 0.7);
  // The highlight must not change how see-through the colour is; Fade alone scales the alpha.
  lit.alpha = color.alpha;
  return Fade(lit);
}

KyColor3 KyPaint::Fade(const KyColor3& color) const {
  KyColor3 faded = color;
  // An alpha of 0.8 at opacity 0.5 gives 0.4.
  faded.alpha = static_cast<float>(color.alpha * feature.GetAnimation().opacity);
  return faded;
}

bool IsDrawable(const KyPoint3d& place) {
  return KyMath::IsFinite(place) && place.z > -kEarthRadius / 2 && place.z < kMaxHeight;
}

void PaintGeometry(KyBatch& batch, KyRenderArgs& args, const KyFeature& feature, const KyGeometry& geometry,
                   const KyStyle* inherited) {
  if (!HasOnlyDrawablePlaces(geometry)) return;
  const KyStyle* highlight = feature.IsLit() ? HighlightStyleOf(args, geometry) : nullptr;
  const KyStyle* own = highlight ? highlight : geometry.GetStyle();
  // The tint is the last resort: it needs a lit feature with a highlight style neither here nor on
  // the feature's outermost geometry. If the outermost one has such a style, members without their
  // own can get it through `inherited` instead.
  const bool tinted = feature.IsLit() && !highlight && !HighlightStyleOf(args, *feature.GetGeometry());
  const KyPaint paint{batch, args, feature, geometry, own ? own : inherited, tinted};

  if (IsDynamic(geometry)) return PaintTraveller(paint);
  const KyExtrudeStyle* extrusion = geometry.GetExtrudeStyle();
  // An extrusion with a hidden head replaces the shape, but the label is still painted.
  if (!extrusion || extrusion->IsHeadPartVisible()) PaintShape(paint);
  if (extrusion) PaintExtrusion(paint, *extrusion);
  if (geometry.GetLabel()) PaintLabel(paint, *geometry.GetLabel());
}

}  // namespace KyC
