#include "engine/globe/globe_scene.h"

namespace KyC {
namespace {

constexpr KyColor3 kSpace{0.008f, 0.012f, 0.028f};
constexpr KyColor3 kSoil{0.13f, 0.10f, 0.08f};
// Of the floor under the ground, in metres, unless the eye or a pit goes deeper; and how far below them.
constexpr double kFloorDepth = 40;
constexpr double kFloorClearance = 15;

std::vector<KyImageTileLayer*> ImageLayersAmong(const std::vector<KyLayer*>& layers) {
  std::vector<KyImageTileLayer*> images;
  for (KyLayer* layer : layers) {
    if (layer->GetType() == KyLayer::Type::kImageTiles)
      images.push_back(static_cast<KyImageTileLayer*>(layer));
  }
  return images;
}

// Each pass of all the layers in turn. What lies on the ground keeps to the ground in sight: neither into
// pits nor over what stands before it.
void DrawPasses(const std::vector<KyLayer*>& layers, std::initializer_list<KyPass> passes,
                KyRenderArgs& args) {
  KyRenderDevice& device = args.GetRenderDevice();
  for (KyLayer* layer : layers) {
    for (const KyPass pass : passes) {
      device.KeepToGround(KeepsToGround(pass));
      layer->Draw(pass, args);
    }
  }
  device.KeepToGround(false);
}

}  // namespace

KyGlobe3DScene::KyGlobe3DScene(const Platform::WindowHandle& window) : Ky3DScene(window) {
  for (KyRenderer* part : std::initializer_list<KyRenderer*>{&surface_, &underGroundFloor_, &stars_,
                                                             &atmosphere_, &sun_, &skyBox_, &latLonGrid_}) {
    part->SetOwner(this);
  }
  for (KyRuler* ruler : std::initializer_list<KyRuler*>{&rulerDistance_, &rulerArea_, &rulerHeight_})
    ruler->SetOwner(this);
  for (KyRenderer* part : std::initializer_list<KyRenderer*>{&clouds_, &ocean_, &statusBar_, &pitRenderer_})
    part->SetOwner(this);
  viewshed_.SetOwner(this);
  viewEnvelope_.SetOwner(this);
  AddMoving(clouds_);
  AddMoving(ocean_);
  SetAnimatedSun(sun_);
}

void KyGlobe3DScene::DrawWorld(double seconds) {
  KyRenderArgs& args = *GetRenderArgs();
  const KyView view = args.GetCamera().GetView();
  args.BeginFrame({view, atmosphere_.GetHaze(view), sun_.GetDirection(view), seconds});
  std::vector<KyLayer*> layers = GetLayers()->ShownIn(view);
  layers.push_back(GetSketchLayer());

  const bool underGround = view.EyeHeight() < 0;
  const std::optional<KyColor3> userBackground = UserBackgroundAt(view.EyeHeight());
  GetRenderDevice()->Clear(underGround ? kSoil : userBackground.value_or(kSpace));
  DrawGround(args, layers);
  // The sky comes late, so that only the pixels that are left are shaded.
  if (!underGround) DrawSky(args, !userBackground);
  GetRainRenderer()->Render(args);
  GetSnowRenderer()->Render(args);
  viewshed_.Render(args);
  viewEnvelope_.Render(args);
  // Symbols come last, over every layer's translucent surfaces.
  DrawPasses(layers, {KyPass::kTranslucent}, args);
  DrawPasses(layers, {KyPass::kSymbols}, args);
  latLonGrid_.Render(args);
  statusBar_.Render(args);
}

// What lies under the ground, the ground, what lies on it and what stands on it.
void KyGlobe3DScene::DrawGround(KyRenderArgs& args, const std::vector<KyLayer*>& layers) {
  const KyView& view = args.GetFrame().view;
  surface_.SetImageLayers(ImageLayersAmong(layers));
  surface_.SetTerrains(*GetTerrains(), GetGround());
  pitRenderer_.Prepare(*GetPits(), GetGround(), args);
  surface_.SetGroundCuts(pitRenderer_.GetGroundCuts());
  const bool seenThrough = args.GetDisplaySettings().GetGroundOpaque() < 1;
  const double eyeDepth = EyeDepth(view);
  if (seenThrough || eyeDepth > 0) {
    underGroundFloor_.SetGround(surface_, std::max({kFloorDepth, eyeDepth + kFloorClearance,
                                                    pitRenderer_.GetGreatestDepth() + kFloorClearance}));
    underGroundFloor_.Render(args);
  }
  // What lies under a ground that is seen through is drawn before it, so that the ground is laid over it.
  if (seenThrough) {
    pitRenderer_.Render(args);
    PrepareLayers(args, layers);
    DrawPasses(layers, {KyPass::kOpaque}, args);
  }
  surface_.Render(args);
  if (!seenThrough) pitRenderer_.Render(args);
  // The ocean lies on the ground too.
  GetRenderDevice()->KeepToGround(true);
  ocean_.Render(args);
  GetRenderDevice()->KeepToGround(false);
  if (!seenThrough) PrepareLayers(args, layers);
  DrawPasses(layers, {KyPass::kGroundFills, KyPass::kGroundLines}, args);
  if (!seenThrough) DrawPasses(layers, {KyPass::kOpaque}, args);
}

// Painting many new features takes long. The GPU meanwhile draws what the frame has drawn so far.
void KyGlobe3DScene::PrepareLayers(KyRenderArgs& args, const std::vector<KyLayer*>& layers) {
  GetRenderDevice()->Flush();
  for (KyLayer* layer : layers) layer->Prepare(args);
}

// Behind the air, the sky box or else the stars, unless the user's colour stands in for all that lies there.
// Where an opaque and level earth fills the view, none of that would show, and a software renderer pays for
// each hidden pixel all the same: thousands of stars cost it a fifth of a frame, the air a tenth of one.
// Terrain may sink below the level and let the sky show at the rim.
void KyGlobe3DScene::DrawSky(KyRenderArgs& args, bool beyondTheAir) {
  const bool hidden = args.GetDisplaySettings().GetGroundOpaque() >= 1 && !GetGround().IsRaised() &&
                      args.GetFrame().view.IsFilledByEarth();
  if (!hidden) {
    const bool boxed = skyBox_.IsVisible() && beyondTheAir;
    if (boxed) skyBox_.Render(args);
    if (beyondTheAir && !boxed) stars_.Render(args);
    atmosphere_.SetOverSkyBox(boxed);
    atmosphere_.Render(args);
  }
  sun_.Render(args);
  clouds_.Render(args);
}

void KyGlobe3DScene::ReAnalysis() {
  viewshed_.ReAnalysisAll();
  viewEnvelope_.ReAnalysisAll();
}

void KyGlobe3DScene::ClearAnalysis() {
  viewshed_.Clear();
  viewEnvelope_.Clear();
}

double KyGlobe3DScene::EyeDepth(const KyView& view) const {
  return GetGround().DrawnHeightAt(KyMath::ToPlace(view.eye)) - view.EyeHeight();
}

}  // namespace KyC
