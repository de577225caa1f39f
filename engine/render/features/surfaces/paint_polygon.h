#pragma once

#include "engine/feature/styles/polygon_styles.h"
#include "engine/render/features/paint.h"
#include "engine/render/features/surfaces/rings.h"

namespace KyC {

// What a polygon without a style looks like once it is extruded.
const KySimplePolygonStyle3D& BuildingStyle();

// With the heights that the geometry's altitude mode gives them.
KyPath ResolvePath(const KyPaint& paint, KyPath path);
KyRings ResolveRings(const KyPaint& paint, KyRings rings);

// Null where the style has no outline, or hides it.
inline const KyLineStyle3D* OutlineOf(const KyPolygonStyle3D& style) {
  return style.IsOutlineVisible() ? style.GetOutlineStyle() : nullptr;
}
void PaintOutlines(const KyPaint& paint, const KyRings& rings, const KyPolygonStyle3D& style);

}  // namespace KyC
