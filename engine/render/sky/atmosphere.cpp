#include "engine/render/sky/atmosphere.h"

#include <algorithm>

#include "engine/render/render_args.h"
#include "engine/render/screen_rays.h"
#include "engine/render/shaders/sky.h"

namespace KyC {
namespace {

// Air thin enough to show the land from orbit would give a dark sky from the ground. So it thickens, up to
// `factor` times, as the eye comes down, much as a real eye adapts.
float Thickness(const KyView& view, double factor) {
  constexpr double kAdaptationHeight = 25'000;
  return static_cast<float>(1 +
                            (factor - 1) * std::exp(-std::max(view.EyeHeight(), 0.0) / kAdaptationHeight));
}

}  // namespace

float KyAtmosphere::GetHaze(const KyView& view) const {
  return IsVisible() && shaderUsed_ && view.EyeHeight() > 0 ? Thickness(view, 2) : 0;
}

void KyAtmosphere::Draw(KyRenderArgs& args) {
  const KyView& view = args.GetFrame().view;
  UseScreenRays(args, Shaders::sky, KyDrawState::kTranslucent)
      .Set("eye", glm::vec3(view.eye / kEarthRadius))
      .Set("haze", Thickness(view, 4.5))
      .Set("scattering", shaderUsed_ ? 1.0f : 0.0f)
      .Set("overSkyBox", overSkyBox_ ? 1.0f : 0.0f);
  args.GetRenderDevice().DrawSquare();
}

}  // namespace KyC
