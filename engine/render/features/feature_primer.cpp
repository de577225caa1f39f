#include "engine/render/features/feature_primer.h"

#include "engine/render/features/batch.h"
#include "engine/render/features/paint.h"

namespace KyC {
namespace {

// What chooses the drawables and their draw states, closely enough: the geometry's kind, its style's and how
// it stands on the ground.
std::uint64_t KindOf(const KyGeometry& geometry) {
  const KyStyle* style = geometry.GetStyle();
  const std::uint64_t styleKind = style ? static_cast<std::uint64_t>(style->GetType()) + 1 : 0;
  return static_cast<std::uint64_t>(geometry.GetType()) << 32 | styleKind << 8 |
         static_cast<std::uint64_t>(geometry.GetAltitudeMode());
}

}  // namespace

void PrimeDrawingOf(KyFeature& feature, KyRenderArgs& args) {
  const KyGeometry* geometry = feature.GetGeometry();
  if (!geometry || !args.HasFrame()) return;
  KyRenderDevice& device = args.GetRenderDevice();
  device.DrawAside(KindOf(*geometry), [&] {
    KyBatch sample;
    sample.GetPickShapes().Begin(feature);
    PaintGeometry(sample, args, feature, *geometry);
    sample.Upload(device.GetContext());
    for (const KyPass pass : {KyPass::kGroundFills, KyPass::kGroundLines, KyPass::kOpaque,
                              KyPass::kTranslucent, KyPass::kSymbols}) {
      // The stencil test is part of what the GPU prepares for.
      device.KeepToGround(KeepsToGround(pass));
      sample.Draw(pass, args, 1);
    }
    device.KeepToGround(false);
  });
}

}  // namespace KyC
