#pragma once

#include "engine/feature/styles/line_styles.h"
#include "engine/render/features/lines/track.h"

namespace KyC {

// A cut through a pipe, square to its axis.
struct KyPipeSection {
  KyVec3d center;
  KyVec3d forward;  // of length 1, and at most about a right angle from the one before
  double radius;
};

// The sections of a pipe along a track of at least two points, with its joints and its rounded corners.
std::vector<KyPipeSection> LayPipe(const KyPaint& paint, const KyTrack& track, const KyPipeLineStyle3D& style,
                                   double radius);

}  // namespace KyC
