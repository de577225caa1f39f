/*
 * Turns screen positions into features, places and heights, and binds the selection, mouse-over
 * and highlight settings. Both hit tests go through Pick, which asks the scene and, if told to,
 * adds the hit to the render selection. GetSelectObject, SelObjectCount and ClearSelection work on
 * that same selection, while SelectedObject and its layer are asked of the window.
 */
#include "plugin/scene/globe.h"
#include "plugin/scene/pick_results.h"
#include "plugin/styles/entity_style.h"
#include "plugin/styles/point_styles.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"

namespace {

using Window = KyC::KyGlobe3DWindow;
using Args = KyC::KyRenderArgs;
using KyC::KyFeature;
using KyC::KyLayer;

// Looked up afresh on each call and dereferenced unchecked: the window must have a scene with
// render arguments and a selection.
KyC::KyRenderSelection& SelectionOf(Window& window) {
  return *window.GetGlobe3DScene()->GetRenderArgs()->GetRenderSelection();
}

// The script's first flag also selects what was hit.
std::optional<KyC::KyScenePick> Pick(Window& window, int x, int y, bool select, bool anyLayer,
                                     double tolerance = 0) {
  std::optional<KyC::KyScenePick> pick = window.GetGlobe3DScene()->Pick({x, y}, anyLayer, tolerance);
  // Nothing is cleared first, so hits on two features with the flag set add both. A script that
  // wants only the latest has to call ClearSelection before the test.
  if (pick && select) SelectionOf(window).Add(*pick->feature);
  return pick;
}

// Tests with the default tolerance of 0. The pick and its reference end with this call, so the
// pointer is good only while something else holds the feature.
KyFeature* HitTest(Window& window, int x, int y, bool select, bool anyLayer) {
  const std::optional<KyC::KyScenePick> pick = Pick(window, x, y, select, anyLayer);
  return pick ? pick->feature.get() : nullptr;
}

// Answers the feature, its layer and the place that was hit, with the world position converted by
// ToPlace. A miss gives an empty result. A feature without a layer still counts as a hit, with a
// null layer.
std::optional<HitTestResult> HitTest2(Window& window, int x, int y, bool select, bool anyLayer,
                                      int tolerance) {
  const std::optional<KyC::KyScenePick> pick = Pick(window, x, y, select, anyLayer, tolerance);
  if (!pick) return {};
  return HitTestResult{{pick->feature, KyLayer::Of(*pick->feature)}, KyC::KyMath::ToPlace(pick->world)};
}

// An index at which the selection has no feature gives an empty result.
std::optional<SelectResult> GetSelectObject(Window& window, int index) {
  KyFeature* feature = SelectionOf(window).GetAt(index);
  if (!feature) return {};
  return SelectResult{feature, KyLayer::Of(*feature)};
}

// Follows the window's selected object, not the first entry of the render selection.
KyLayer* GetSelectedObjectLayer(Window& window) {
  KyFeature* feature = window.GetSelectedObject();
  return feature ? KyLayer::Of(*feature) : nullptr;
}

// Copies, unless it is given the scene's own style.
template <class Style, Style* (Args::*kStyle)()>
void SetHighlightStyle(Args& args, const Style& style) {
  // Assigns into the style object that the render arguments already hold and does not keep the
  // script's own. The getter is therefore the only access needed, but it must not answer null.
  if (&style != (args.*kStyle)()) *(args.*kStyle)() = style;
}

}  // namespace

void KyAGlobeAPI::DeclarePicking(Names& names) {
  // Both conversions depend on the camera, so they are called on it and not on the window.
  names.Via<&KyAGlobeAPI::GetCamera>()
      .Method("SceneToScreen", &KyC::KyCamera::WorldToScreen)
      .Method("ScreenToScene", &KyC::KyCamera::ScreenToWorld);
  names.Method("HitTest", &HitTest)
      .Method("GetSelectedObjectLayer", &GetSelectedObjectLayer)
      // The selected object's layer is the one that holds it: there is nothing to set.
      .Method("SetSelectedObjectLayer", [](Window&, const KyLayer*) {})
      .Method("GetZ",
              [](Window& window, double x, double y) {
                // Only x and y come from the script; the 0 fills the point's height.
                return window.GetGlobe3DScene()->GetTerrains()->HeightAt({x, y, 0});
              })
      .Method("HitTest2", &HitTest2)
      .Method("ClearSelection", [](Window& window) { SelectionOf(window).Clear(); })
      .Method("GetSelectObject", &GetSelectObject)
      .WriteIgnored("SelectedObject", &Window::GetSelectedObject)
      .Property("Object2DMouseOverEnable", &Window::Get2DObjectMouseOverEnable,
                &Window::Set2DObjectMouseOverEnable)
      .Property("FeatureMouseOverEnable", &Window::GetFeatureMouseOverEnable,
                &Window::SetFeatureMouseOverEnable)
      .Property("FeatureMouseOverHighLight", &Window::GetFeatureMouseOverHighlight,
                &Window::SetFeatureMouseOverHighlight)
      .WriteIgnored("SelObjectCount", [](Window& window) { return SelectionOf(window).GetCount(); });
  // Each highlight setter is given the getter of the same style as a template argument, so the two
  // must name the same style or a write would land in the other one.
  names.Via<&KyAGlobeAPI::GetRenderArgs>()
      .Method("GetHighlightEntityStyle3D", &Args::GetHighlightEntityStyle)
      .Method("SetHighlightEntityStyle3D",
              &SetHighlightStyle<KyC::KyEntityStyle3D, &Args::GetHighlightEntityStyle>)
      .Method("GetHighlightMarkerStyle3D", &Args::GetHighlightMarkerStyle)
      .Method("SetHighlightMarkerStyle3D",
              &SetHighlightStyle<KyC::KyMarkerStyle3D, &Args::GetHighlightMarkerStyle>)
      .Property("EditSnapObject", &Args::IsSnapping, &Args::SetSnapping)
      .Property("SelLineTolerance", &Args::GetLineTolerance, &Args::SetLineTolerance)
      .Property("SelPointTolerance", &Args::GetPointTolerance, &Args::SetPointTolerance)
      .Property("SelLevel", &Args::GetSelLevel, &Args::SetSelLevel);
}
