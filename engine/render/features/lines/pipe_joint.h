#pragma once

#include "engine/feature/styles/pipe_joint_param.h"
#include "engine/render/features/paint.h"

namespace KyC {

// The most metres of a pipe's radius, and of a joint's length.
inline constexpr double kMaxPipeSize = 1e6;

// A point of a pipe's axis, before the corners are rounded.
struct KyPipeNode {
  KyVec3d center;
  double radius;
};

// Where the joint ends that is fitted to a pipe's `end`, which points `outward`. Nothing if it has no length.
std::optional<KyPipeNode> JointTip(const KyPaint& paint, const KyPipeJointParam& joint, const KyPipeNode& end,
                                   const KyVec3d& outward);

}  // namespace KyC
