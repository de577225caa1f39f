#pragma once

#include "engine/feature/geometry/effects.h"
#include "engine/render/features/paint.h"

namespace KyC {

// The particles as they are at the last step of the simulation.
void PaintParticles(const KyPaint& paint, const KyGeoFX& effect);
void PaintFountain(const KyPaint& paint, const KyGeoFountain& fountain);

}  // namespace KyC
