#include "plugin/scene/globe.h"

#include "plugin/scene/layer.h"
#include "plugin/scene/layers.h"

namespace {

using Scene = KyC::Ky3DScene;

AlwaysWrapped<KyALayerAPI> GetDestination(Scene& scene) { return {scene.GetDestLayerFeatureAdd()}; }

}  // namespace

void KyAGlobeAPI::Declare(Names& names) {
  names.Via<&KyAGlobeAPI::GetScene>()
      .WriteIgnored("Layers", &Scene::GetLayers)
      .WriteIgnored("MemoryLayer", &Scene::GetMemoryLayer)
      .Property("DestLayerFeatureAdd", &GetDestination, &Scene::SetDestLayerFeatureAdd);
  DeclareFlights(names);
  DeclareFlightsToFeatures(names);
  DeclareCameraSettings(names);
  DeclarePicking(names);
  DeclareHud(names);
}
