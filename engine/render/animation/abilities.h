#pragma once

#include <memory>

#include "engine/feature/feature.h"
#include "engine/feature/styles/extrude_style.h"

namespace KyC {

// What animations do to features beyond setting what scripts can set. 1 is how a feature is drawn
// without an animation; shares are held between 0 and 1, and NaN counts as 1. A folder passes them on to all
// that it holds. None of it is saved or copied with the feature.

// Draws only that share of the feature's lines, from their start.
void SetLineGrowth(KyFeature& feature, double share);
// Draws only that share of the feature's bodies, extrusions and models, from their foot up to a plane that
// leans by `angle` degrees, falling toward the north.
void SetClipGrowth(KyFeature& feature, double share, float angle);
// Draws the feature that much opaque, over what its style says.
void SetFeatureOpacity(KyFeature& feature, double opacity);

// The style that share of the way between two, field by field: what has nothing in between, nested styles
// among it, switches at the end. A copy of `to` where they are of different kinds.
std::unique_ptr<KyStyle> BlendStyles(const KyStyle& from, const KyStyle& to, double share);
KyExtrudeStyle BlendExtrudeStyles(const KyExtrudeStyle& from, const KyExtrudeStyle& to, double share);

}  // namespace KyC
