#include "engine/render/features/lines/ribbons.h"

namespace KyC {
namespace {

// How far below the eye the plane of its horizon lies.
double HorizonDrop(const KyView& view) {
  const double reach = kEarthRadius + std::abs(view.EyeHeight());
  return reach - kEarthRadius * kEarthRadius / reach;
}

}  // namespace

// Terrain may stand in front of what lies on the ground, and ground beyond the horizon may rise into view.
bool KyRibbonStage::IsOverTerrain(const KyRenderArgs& args) const {
  return onGround && args.GetCamera().GetGround().IsRaised();
}

bool KyRibbonStage::IsOverlay(const KyRenderArgs& args) const {
  return !depthTest || (onGround && !IsOverTerrain(args));
}

KyProgram& KyRibbonStage::Use(KyRenderArgs& args, const KyShaderSource& shaders, float opacity) const {
  const KyView& view = args.GetFrame().view;
  const bool overTerrain = IsOverTerrain(args);
  const KyDrawState& state = IsOverlay(args) ? KyDrawState::kOverlay : KyDrawState::kTranslucent;
  return UseWorldShader(args, shaders, state, opacity)
      .Set("horizonDrop", onGround && !overTerrain ? HorizonDrop(view) : std::numeric_limits<float>::max())
      .Set("focusScale", args.GetCamera().GetCameraState().distance / view.focalLength)
      .Set("pixelRatio", args.GetRenderDevice().GetPixelRatio());
}

KyRibbonEnd::KyRibbonEnd(const KyTrack& track, size_t index, double pieceStart)
    : position(track[index]), start(static_cast<float>(pieceStart)) {
  const size_t last = track.size() - 1;
  if (index > 0 || IsLoop(track)) arriving = track[index] - track[(index > 0 ? index : last) - 1];
  if (index < last || IsLoop(track)) leaving = track[index < last ? index + 1 : 1] - track[index];
}

std::uint8_t ToByte(KyELineType type) {
  const bool named = type >= KyELineType::kSolid && type <= KyELineType::kDashDotDot;
  return static_cast<std::uint8_t>(named ? type : KyELineType::kSolid);
}

}  // namespace KyC
