#include "engine/render/weather/cloud_renderer.h"

#include "engine/render/screen_rays.h"
#include "engine/render/shaders/clouds.h"

namespace KyC {
namespace {

constexpr double kWindSpeed = 25;         // metres a second
constexpr double kStillHeight = 100'000;  // metres, from where the drift is too slow to be seen
// Only what repeats within a turn of the earth matters, so floats keep the drift exact.
constexpr double kSecondsAround = 2 * kPi * (kEarthRadius + KyCloudRenderer::kHeight) / kWindSpeed;

}  // namespace

void KyCloudRenderer::SetCloudImage(KyRawDataPtr image) {
  image_ = KyTexture(std::move(image), KyTexture::Wrap::kEastWest);
  Changed();
}

void KyCloudRenderer::Draw(KyRenderArgs& args) {
  const KyRenderArgs::Frame& frame = args.GetFrame();
  UseScreenRays(args, Shaders::clouds, KyDrawState::kTranslucent)
      .Set("eyeAbove", EyeAbove(frame.view, kHeight))
      .Set("drift", std::fmod(frame.seconds, kSecondsAround) / kSecondsAround)
      .Set("light", glm::vec3(frame.light))
      .Set("clouds", image_, 0)
      .Set("grain", args.GetRenderDevice().GetWaterDuDvTexture(), 1);
  args.GetRenderDevice().DrawSquare();
  if (frame.view.EyeHeight() < kStillHeight) Shown();
}

}  // namespace KyC
