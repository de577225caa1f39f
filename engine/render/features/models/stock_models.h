#pragma once

#include "engine/feature/model/model_data.h"

namespace KyC {

// White, and of radius 1 about its origin.
const KyModelPtr& GetBallModel();
// A white cone, 2 high and standing on its origin.
const KyModelPtr& GetConeModel();

}  // namespace KyC
