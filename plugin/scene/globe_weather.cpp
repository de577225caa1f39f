#include "plugin/scene/globe.h"
#include "plugin/scene/lat_lon_grid.h"
#include "plugin/scene/ocean.h"
#include "plugin/scene/status_bar.h"

namespace {

using Scene = KyC::KyGlobe3DScene;

template <auto kPart>
bool IsShown(Scene& scene) {
  return (scene.*kPart)()->IsVisible();
}

template <auto kPart>
void SetShown(Scene& scene, bool shown) {
  (scene.*kPart)()->SetVisible(shown);
}

// The grid is drawn or taken away at once.
void SetLatLonGridVisible(Scene& scene, bool shown) {
  scene.GetLatLonGrid()->SetVisible(shown);
  scene.Refresh();
}

}  // namespace

void KyAGlobeAPI::DeclareWeather(Names& names) {
  names.Via<&KyAGlobeAPI::GetScene>()
      .WriteIgnored("Ocean", &Scene::GetOceanRenderer)
      .WriteIgnored("LatLonGrid", &Scene::GetLatLonGrid)
      .WriteIgnored("StatusBar", &Scene::GetStatusBar)
      .Property("LatLonGridVisible", &IsShown<&Scene::GetLatLonGrid>, &SetLatLonGridVisible)
      .Property("SnowVisible", &IsShown<&Scene::GetSnowRenderer>, &SetShown<&Scene::GetSnowRenderer>)
      .Property("RainVisible", &IsShown<&Scene::GetRainRenderer>, &SetShown<&Scene::GetRainRenderer>)
      .Property("CloudsVisible", &IsShown<&Scene::GetClouderRenderer>, &SetShown<&Scene::GetClouderRenderer>);
}
