#include "engine/globe/globe_scene.h"

namespace KyC {
namespace {

constexpr KyColor3 kSpace{0.008f, 0.012f, 0.028f};
constexpr KyColor3 kSoil{0.13f, 0.10f, 0.08f};

}  // namespace

KyGlobe3DScene::KyGlobe3DScene(const Platform::WindowHandle& window) : Ky3DScene(window) {
  for (KyRenderer* part : std::initializer_list<KyRenderer*>{&surface_, &underGroundFloor_, &stars_,
                                                             &atmosphere_, &sun_, &skyBox_, &latLonGrid_}) {
    part->SetOwner(this);
  }
}

void KyGlobe3DScene::DrawWorld() {
  KyRenderArgs& args = *GetRenderArgs();
  const KyView view = args.GetCamera().GetView();
  args.SetFrame({view, atmosphere_.GetHaze(view)});

  const bool underGround = view.EyeHeight() < 0;
  GetRenderDevice()->Clear(underGround ? kSoil : kSpace);
  surface_.Render(args);
  if (underGround) return;
  // After the ground, so that only the pixels that it left are shaded.
  stars_.Render(args);
  atmosphere_.Render(args);
}

}  // namespace KyC
