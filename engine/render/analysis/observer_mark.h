#pragma once

#include "engine/render/analysis/analysis_shape.h"
#include "engine/render/analysis/sight_rays.h"

namespace KyC {

// Marks where the observer's eye is: a small diamond there, in proportion to the radius, on a mast from the
// ground under it.
void MarkObserver(const KySightRays& rays, KyAnalysisShape& shape);

}  // namespace KyC
