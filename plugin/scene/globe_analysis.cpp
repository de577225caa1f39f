/*
 * Gives scripts the scene's two analyses as objects whose writes are ignored, their centre heights
 * as properties, and calls that clear or refresh them. Those names reach the scene through
 * GetScene, while the GetAnalysis3D pair is bound to the window and keeps nothing: whatever is
 * set, the next read is an empty pointer.
 */
#include "plugin/scene/analyses.h"
#include "plugin/scene/globe.h"

namespace {

using Scene = KyC::KyGlobe3DScene;
using Analysis3D = boost::shared_ptr<KyA3DAnalysisAPI>;

Analysis3D GetAnalysis3D(const KyC::KyGlobe3DWindow&) { return {}; }
void SetAnalysis3D(KyC::KyGlobe3DWindow&, const Analysis3D&) {}

// The scene keeps no centre height of its own to read back: each analysis takes it over.
double NoCenterHeight(const Scene&) { return 0; }

// The getter is a template argument, so one body serves both analyses; it must answer an analysis,
// as the result is used unchecked.
template <auto kAnalysis>
void SetCenterHeight(Scene& scene, double metres) {
  (scene.*kAnalysis)()->SetCenterHeight(metres);
}

}  // namespace

void KyAGlobeAPI::DeclareAnalysis(Names& names) {
  names.Method("GetAnalysis3D", &GetAnalysis3D).Method("SetAnalysis3D", &SetAnalysis3D);
  names.Via<&KyAGlobeAPI::GetScene>()
      .Method("ClearAnalysis", &Scene::ClearAnalysis)
      .Method("RefreshAnalysis", &Scene::ReAnalysis)
      .Property("EnvelopeAnalysisCenterHeight", &NoCenterHeight,
                &SetCenterHeight<&Scene::GetViewEnvelopeAnalysis>)
      .Property("shedAnalysisCenterHeight", &NoCenterHeight, &SetCenterHeight<&Scene::GetViewshedAnalysis>)
      .WriteIgnored("ViewEnvelopeAnalysis", &Scene::GetViewEnvelopeAnalysis)
      .WriteIgnored("ViewshedAnalysis", &Scene::GetViewshedAnalysis);
}
