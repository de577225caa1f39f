/*
 * Builds the script interface of the globe window. Action is bound to the window itself, the next
 * group to its scene, and the rest is added by a series of Declare functions that all receive the
 * same names object.
 */
#include "plugin/scene/globe.h"

#include "plugin/animation/animation_pages.h"
#include "plugin/data/data_manager.h"
#include "plugin/scene/layer.h"
#include "plugin/scene/layers.h"
#include "plugin/scene/terrains.h"

namespace {

using Scene = KyC::Ky3DScene;

// These three adapters turn the scene's plain results into AlwaysWrapped values of a stated
// wrapper class; Layers and Terrains are bound to their getters directly.
AlwaysWrapped<KyALayerAPI> GetDestination(Scene& scene) { return {scene.GetDestLayerFeatureAdd()}; }
AlwaysWrapped<KyAAnimationPages> GetAnimationPages(Scene& scene) { return {scene.GetAnimationPages()}; }
AlwaysWrapped<KyADataManagerAPI> GetDataManager(Scene& scene) { return {scene.GetDataManager()}; }

}  // namespace

void KyAGlobeAPI::Declare(Names& names) {
  // Numbers that no action has roam only.
  names.Property("Action", &KyC::KyGlobe3DWindow::GetAction, &KyC::KyGlobe3DWindow::SetAction);
  // From here the chain binds members of Ky3DScene, reached from the wrapper through GetScene.
  // DestLayerFeatureAdd is the one property in it with a setter.
  names.Via<&KyAGlobeAPI::GetScene>()
      .WriteIgnored("Layers", &Scene::GetLayers)
      .WriteIgnored("MemoryLayer", &Scene::GetMemoryLayer)
      .WriteIgnored("Terrains", &Scene::GetTerrains)
      .Property("DestLayerFeatureAdd", &GetDestination, &Scene::SetDestLayerFeatureAdd)
      .WriteIgnored("DataManager", &GetDataManager)
      .WriteIgnored("AnimationPages", &GetAnimationPages)
      .Method("Refresh", &Scene::Refresh);
  DeclareFlights(names);
  DeclareFlightsToFeatures(names);
  DeclareCameraSettings(names);
  DeclarePicking(names);
  DeclareEditHistory(names);
  DeclareHud(names);
  DeclareCaches(names);
  DeclarePits(names);
  DeclareMeasuring(names);
  DeclareWeather(names);
  DeclareDisplay(names);
  DeclareAnalysis(names);
  DeclareJoints(names);
  DeclareWorkSpace(names);
}
