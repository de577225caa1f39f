#pragma once

#include "engine/render/features/lines/pipe_axis.h"

namespace KyC {

// The surfaces of a pipe through these sections. A loop has no ends.
void PaintTube(const KyPaint& paint, const std::vector<KyPipeSection>& sections,
               const KyPipeLineStyle3D& style);

}  // namespace KyC
