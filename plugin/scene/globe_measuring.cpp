/*
 * Gives scripts the scene's rulers for distance, area and height, both as objects and through
 * space-measure switches, along with calls that clear them. Everything is reached through
 * GetScene, so a switch and the ruler object of the same kind act on one and the same ruler.
 */
#include "plugin/scene/globe.h"
#include "plugin/scene/rulers.h"

namespace {

using Scene = KyC::KyGlobe3DScene;

// Leaves the last tracked polygon and polyline to their own two calls.
void ClearMeasure(Scene& scene) {
  scene.GetRulerDistance()->Clear();
  scene.GetRulerArea()->Clear();
  scene.GetRulerHeight()->Clear();
}

// The scene's space-measure switches, one for each ruler.
template <auto kRuler>
bool IsSpaceMeasure(Scene& scene) {
  // The ruler keeps the switch as a number. Any value but 0 reads as true, while the setter writes
  // only 1 or 0: a 2 reads as true, and writing that true back leaves 1.
  return (scene.*kRuler)()->IsSpaceMeasure() != 0;
}

template <auto kRuler>
void SetSpaceMeasure(Scene& scene, bool space) {
  (scene.*kRuler)()->SetSpaceMeasure(space ? 1 : 0);
}

AlwaysWrapped<KyARulerDistance> GetRulerDistance(Scene& scene) { return {scene.GetRulerDistance()}; }
AlwaysWrapped<KyARulerArea> GetRulerArea(Scene& scene) { return {scene.GetRulerArea()}; }
AlwaysWrapped<KyARulerHeight> GetRulerHeight(Scene& scene) { return {scene.GetRulerHeight()}; }

}  // namespace

void KyAGlobeAPI::DeclareMeasuring(Names& names) {
  // What the three switch readers answer when there is no scene to ask.
  const FB::WhenAbsent yes(true);
  names.Via<&KyAGlobeAPI::GetScene>()
      .Method("ClearMeasure", &ClearMeasure)
      .Method("GetSpaceDistanceMeasure", &IsSpaceMeasure<&Scene::GetRulerDistance>, yes)
      .Method("SetSpaceDistanceMeasure", &SetSpaceMeasure<&Scene::GetRulerDistance>)
      .Method("GetSpaceHeightMeasure", &IsSpaceMeasure<&Scene::GetRulerHeight>, yes)
      .Method("SetSpaceHeightMeasure", &SetSpaceMeasure<&Scene::GetRulerHeight>)
      .Method("GetSpaceAreaMeasure", &IsSpaceMeasure<&Scene::GetRulerArea>, yes)
      .Method("SetSpaceAreaMeasure", &SetSpaceMeasure<&Scene::GetRulerArea>)
      .Method("ClearLastTrackPolygon", &Scene::ClearLastTrackPolygon)
      .Method("ClearLastTrackPolyline", &Scene::ClearLastTrackPolyline)
      .WriteIgnored("RulerDistance", &GetRulerDistance)
      .WriteIgnored("RulerArea", &GetRulerArea)
      .WriteIgnored("RulerHeight", &GetRulerHeight);
}
