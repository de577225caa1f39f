#pragma once

#include "engine/render/features/paint.h"

namespace KyC {

// Paints the feature's geometry, with its bodies cut as its animation's clip growth says.
void PaintFeature(KyBatch& batch, KyRenderArgs& args, const KyFeature& feature);

}  // namespace KyC
