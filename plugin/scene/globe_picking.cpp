#include "platform/saturate.h"
#include "plugin/scene/globe.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"

namespace {

KyC::KyPoint2d SceneToScreen(KyC::KyCamera& camera, const KyC::KyPoint3d& place) {
  return camera.WorldToScreen(place);
}

KyC::KyPoint3d ScreenToScene(KyC::KyCamera& camera, const KyC::KyPoint2d& pixel) {
  return camera.ScreenToWorld({Platform::Saturate<int>(pixel.x), Platform::Saturate<int>(pixel.y)});
}

}  // namespace

void KyAGlobeAPI::DeclarePicking(Names& names) {
  names.Via<&KyAGlobeAPI::GetCamera>()
      .Method("SceneToScreen", &SceneToScreen)
      .Method("ScreenToScene", &ScreenToScene);
}
