#include "engine/render/features/lines/paint_lines.h"

namespace KyC {

void PaintPolyline(const KyPaint&, const KyGeoPolyline3D&) {}
void PaintPath(const KyPaint&, const KyPath&, bool, const KyLineStyle3D&) {}

}  // namespace KyC
