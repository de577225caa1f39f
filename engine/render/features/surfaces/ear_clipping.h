#pragma once

#include "engine/render/features/surfaces/boundary.h"

namespace KyC {

// Triangles that cover the area exactly once. Of a boundary that crosses itself they cover more or less.
KyTriangles ClipEars(KyBoundary boundary);

}  // namespace KyC
