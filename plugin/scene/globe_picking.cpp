#include "plugin/scene/globe.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"

void KyAGlobeAPI::DeclarePicking(Names& names) {
  names.Via<&KyAGlobeAPI::GetCamera>()
      .Method("SceneToScreen", &KyC::KyCamera::WorldToScreen)
      .Method("ScreenToScene", &KyC::KyCamera::ScreenToWorld);
}
