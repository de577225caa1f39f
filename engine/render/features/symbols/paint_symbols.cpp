#include "engine/render/features/symbols/paint_symbols.h"

namespace KyC {

void PaintPoint(const KyPaint&, const KyGeoPoint3D&) {}
void PaintPlace(const KyPaint&, const KyPoint3d&, const KyPointStyle3D&) {}
void PaintLabel(const KyPaint&, const KyLabel&) {}

}  // namespace KyC
