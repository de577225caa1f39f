#include "plugin/scene/globe.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"

namespace {

bool IsSnapping(KyC::Ky3DScene& scene) { return scene.GetRenderArgs()->IsSnapping(); }
void SetSnapping(KyC::Ky3DScene& scene, bool snapping) { scene.GetRenderArgs()->SetSnapping(snapping); }

}  // namespace

void KyAGlobeAPI::DeclarePicking(Names& names) {
  names.Via<&KyAGlobeAPI::GetScene>().Property("EditSnapObject", &IsSnapping, &SetSnapping);
  names.Via<&KyAGlobeAPI::GetCamera>()
      .Method("SceneToScreen", &KyC::KyCamera::WorldToScreen)
      .Method("ScreenToScene", &KyC::KyCamera::ScreenToWorld);
}
