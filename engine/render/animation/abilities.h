#pragma once

#include <memory>

#include "engine/feature/feature.h"
#include "engine/feature/styles/extrude_style.h"

namespace KyC {

// What animations do to features beyond setting what scripts can set. 1 is how a feature is drawn
// without an animation.

// Draws only that share of the feature's lines, from their start.
void SetLineGrowth(KyFeature& feature, double share);
// Draws only that share of the feature's body, from its foot up to a plane tilted by `angle` degrees.
void SetClipGrowth(KyFeature& feature, double share, float angle);
// Draws the feature that much opaque, over what its style says.
void SetFeatureOpacity(KyFeature& feature, double opacity);

// The style that share of the way between two; `to` itself where they are of different kinds.
std::unique_ptr<KyStyle> BlendStyles(const KyStyle& from, const KyStyle& to, double share);
KyExtrudeStyle BlendExtrudeStyles(const KyExtrudeStyle& from, const KyExtrudeStyle& to, double share);

}  // namespace KyC
