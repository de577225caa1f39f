/*
 * Turns a track into the cross sections of a pipe. LayPipe first gathers nodes, from a loop or
 * from an open track with the tips of its joints, then sets one section at the first node and one
 * at the last. AddBend rounds each node between them, and takes no more than half of either
 * neighbouring piece, so that two bends cannot overlap.
 */
#include "engine/render/features/lines/pipe_axis.h"

#include "engine/render/features/lines/pipe_joint.h"

namespace KyC {
namespace {

// In radii of the pipe. The second keeps a sharp bend from turning back long before its corner.
constexpr double kBendRadius = 1.5;
constexpr double kMaxBendReach = 2;

constexpr double kFinestStep = 3;  // degrees
constexpr double kCoarsestStep = 90;

// A loop starts and ends in the middle of a piece, so that all its corners are rounded alike.
std::vector<KyPipeNode> NodesOfLoop(const KyTrack& track, double radius) {
  // The loop A, B, C, A gives the middle of AB, then B, C, A and that middle again. Leaving out
  // track[0] keeps A from appearing twice.
  std::vector<KyPipeNode> nodes{{(track[0] + track[1]) / 2.0, radius}};
  for (size_t i = 1; i < track.size(); ++i) nodes.push_back({track[i], radius});
  nodes.push_back(nodes.front());
  return nodes;
}

std::vector<KyPipeNode> NodesWithJoints(const KyPaint& paint, const KyTrack& track,
                                        const KyPipeLineStyle3D& style, double radius) {
  std::vector<KyPipeNode> nodes;
  const auto addJoint = [&](const KyPipeJointParam* joint, const KyVec3d& end, const KyVec3d& inner) {
    if (!joint) return;
    if (const auto tip = JointTip(paint, *joint, {end, radius}, end - inner)) nodes.push_back(*tip);
  };
  // The head's tip goes in before the track and the tail's after it, since the order of the nodes
  // is the order along the pipe.
  addJoint(style.GetHeadJointParam(), track[0], track[1]);
  for (const KyVec3d& point : track) nodes.push_back({point, radius});
  addJoint(style.GetTailJointParam(), track.back(), track[track.size() - 2]);
  return nodes;
}

// The direction, square to `in`, toward which a bend turns. One that doubles back turns to the left.
KyVec3d InsideOfBend(const KyVec3d& in, const KyVec3d& out, const KyVec3d& corner) {
  constexpr double kParallel = 1e-6;
  // The first fails when the bend doubles back, the second when `in` is vertical, and the third
  // when `in` runs along the earth's axis.
  for (const KyVec3d& toward : {out, glm::cross(glm::normalize(corner), in), KyVec3d(0, 0, 1)}) {
    const KyVec3d square = toward - in * glm::dot(toward, in);
    if (glm::length(square) > kParallel) return glm::normalize(square);
  }
  return {1, 0, 0};
}

void AddBend(std::vector<KyPipeSection>& sections, const KyVec3d& from, const KyPipeNode& corner,
             const KyVec3d& to, double stepAngle) {
  const KyVec3d in = glm::normalize(corner.center - from);
  const KyVec3d out = glm::normalize(to - corner.center);
  const double angle = KyMath::AngleBetween(in, out);
  // So slight a corner gets one section, which faces halfway between the two directions.
  if (angle < glm::radians(kFinestStep)) {
    return sections.push_back({corner.center, glm::normalize(in + out), corner.radius});
  }

  // The reach is how far from the corner the arc starts and ends. At a right angle the slope is 1,
  // so a pipe of radius 2 m reaches 3 m, or 2 m if a neighbouring piece is only 4 m long.
  const double slope = std::tan(angle / 2);
  const double reach =
      std::min({corner.radius * kBendRadius * slope, corner.radius * kMaxBendReach,
                glm::distance(from, corner.center) / 2, glm::distance(corner.center, to) / 2});
  const KyVec3d inside = InsideOfBend(in, out, corner.center);
  constexpr double kSlack = 0.01;  // a right angle on the globe is rarely quite one
  // With steps of 30 degrees, a corner of 90.2 gives 3.007, and the slack keeps that at 3 steps
  // and not 4. The limits on both angles keep the count at 1 or more, so the divisions below are
  // sound.
  const int steps = static_cast<int>(std::ceil(angle / stepAngle - kSlack));
  for (int step = 0; step <= steps; ++step) {
    const double sine = std::sin(angle * step / steps);
    const double cosine = std::cos(angle * step / steps);
    // The arc has the radius reach / slope. It starts at reach before the corner, facing `in`, and
    // ends at reach beyond it, facing `out`.
    const KyVec3d alongArc = (in * sine + inside * (1 - cosine)) * (reach / slope);
    sections.push_back({corner.center - in * reach + alongArc, in * cosine + inside * sine, corner.radius});
  }
}

}  // namespace

std::vector<KyPipeSection> LayPipe(const KyPaint& paint, const KyTrack& track, const KyPipeLineStyle3D& style,
                                   double radius) {
  const std::vector<KyPipeNode> nodes =
      IsLoop(track) ? NodesOfLoop(track, radius) : NodesWithJoints(paint, track, style, radius);
  const double stepAngle = glm::radians(Limited(style.GetCornerSliceAngle(), kFinestStep, kCoarsestStep));
  const size_t last = nodes.size() - 1;

  std::vector<KyPipeSection> sections{
      {nodes[0].center, glm::normalize(nodes[1].center - nodes[0].center), nodes[0].radius}};
  for (size_t i = 1; i < last; ++i)
    AddBend(sections, nodes[i - 1].center, nodes[i], nodes[i + 1].center, stepAngle);
  sections.push_back(
      {nodes[last].center, glm::normalize(nodes[last].center - nodes[last - 1].center), nodes[last].radius});
  return sections;
}

}  // namespace KyC
