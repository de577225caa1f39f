#include "engine/render/render_args.h"

namespace KyC {

KyRenderArgs::KyRenderArgs(KyRenderDevice& device, KySphereCamera& camera)
    : device_(device), camera_(camera), images_([](const std::string& bytes, const KyString& path) {
        return KyImgUtility::LoadImageData(bytes, path, true);
      }) {
  // Sky blue, which reads as lit on any ground.
  constexpr KyColor3 kLit{0.37f, 0.7f, 1};
  highlightEntity_.SetEntityColor(kLit);
  highlightEntity_.SetUsingSingleColor(true);
  // A marker grows, and its text takes the same colour.
  constexpr float kLitIconScale = 1.3f;
  highlightMarker_.SetIconScale(kLitIconScale);
  auto text = std::make_unique<KyTextStyle>();
  text->SetForeColor(kLit);
  highlightMarker_.SetTextStyleDirectly(std::move(text));
}

void KyRenderArgs::BeginFrame(const Frame& frame) {
  frame_ = frame;
  images_.Expire();
  for (const auto& [type, shared] : shared_) shared->BeginFrame();
}

}  // namespace KyC
