#pragma once

#include "engine/feature/geometry/parted_geometry.h"
#include "engine/render/features/paint.h"

namespace KyC {

// A path in world space: straight pieces, each of some length. A loop ends with its first point.
using KyTrack = std::vector<KyVec3d>;

// Follows the great circles between the places.
KyTrack TraceTrack(const KyPaint& paint, const KyPath& path, bool closed);

// The track's first `share` of its length.
KyTrack CutTrack(KyTrack track, double share);

// Adds the point unless the track is already there.
void ExtendTrack(KyTrack& track, const KyVec3d& point);

inline bool IsLoop(const KyTrack& track) { return track.size() > 3 && track.front() == track.back(); }

// A setting within its limits. NaN gives the least.
template <class Number>
Number Limited(Number value, Number least, Number greatest) {
  return value > least ? std::min(value, greatest) : least;
}

}  // namespace KyC
