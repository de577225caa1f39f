/*
 * Finds where the joint at a pipe's end stops, and its radius there. Length and radius come from
 * the feature's fields where those hold numbers, else from the joint's settings. The tip lies that
 * length from the end, toward a target place or, without a usable one, straight on.
 */
#include "engine/render/features/lines/pipe_joint.h"

#include <cstdio>

#include "engine/render/features/lines/track.h"

namespace KyC {
namespace {

constexpr double kShortestJoint = 1e-3;

// From "x,y,z" or "[x,y,z]".
std::optional<KyPoint3d> ParsePlace(const std::string& text) {
  // Text of nothing but blanks and brackets gives npos, which is cut to the end of the text, so
  // that nothing is read.
  const size_t start = std::min(text.find_first_not_of(" ["), text.size());
  KyPoint3d place;
  const int read = std::sscanf(text.c_str() + start, "%lf ,%lf ,%lf", &place.x, &place.y, &place.z);
  return read == 3 ? std::optional(place) : std::nullopt;
}

std::optional<KyPoint3d> FieldPlace(const KyFeature& feature, const KyString& name) {
  for (const KyField& field : feature.GetFields()) {
    // A field of the right name that holds neither kind of text is passed over, and the search
    // goes on.
    if (field.name != name) continue;
    if (const auto* text = std::get_if<std::string>(&field.value)) return ParsePlace(*text);
    if (const auto* list = std::get_if<KyJsonText>(&field.value)) return ParsePlace(list->text);
  }
  return std::nullopt;
}

KyVec3d HeadingOf(const KyPaint& paint, const KyPipeJointParam& joint, const KyVec3d& end,
                  const KyVec3d& outward) {
  const KyPoint3d target =
      FieldPlace(paint.feature, joint.GetJointPointField()).value_or(joint.GetJointPoint());
  // A place equal to the default counts as not set.
  if (target == KyPoint3d() || !IsDrawable(target)) return outward;
  const KyVec3d toTarget = paint.ToWorld(target) - end;
  // A target almost at the end itself gives no dependable direction to normalize.
  return glm::length(toTarget) < kShortestJoint ? outward : toTarget;
}

}  // namespace

std::optional<KyPipeNode> JointTip(const KyPaint& paint, const KyPipeJointParam& joint, const KyPipeNode& end,
                                   const KyVec3d& outward) {
  const auto metres = [&](const KyString& field, double setting) {
    return Limited(paint.feature.GetFieldNumber(field).value_or(setting), 0.0, kMaxPipeSize);
  };
  const double extent = metres(joint.GetExtentField(), joint.GetExtent());
  if (extent < kShortestJoint) return std::nullopt;
  return KyPipeNode{
      end.center + glm::normalize(HeadingOf(paint, joint, end.center, outward)) * extent,
      joint.IsDiffRadius() ? metres(joint.GetJointRadiusField(), joint.GetJointRadius()) : end.radius};
}

}  // namespace KyC
