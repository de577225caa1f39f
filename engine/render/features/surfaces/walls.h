#pragma once

#include "engine/feature/styles/polygon_styles.h"
#include "engine/render/features/paint.h"
#include "engine/render/features/surfaces/rings.h"

namespace KyC {

// The lit parts of an extrusion. The heights of `paint`'s geometry, and of all places here, are absolute.

// Which side of a wall is its outside.
enum class KyWallKind { kOpen, kOuterRing, kHole };

// Between two paths whose places differ only in height. An outline marks its sharp corners.
void PaintWall(const KyPaint& paint, const KyPath& footPath, const KyPath& topPath, KyWallKind kind,
               const KySimplePolygonStyle3D& style);
void PaintRoof(const KyPaint& paint, const KyRings& rings, const KySimplePolygonStyle3D& style);

}  // namespace KyC
