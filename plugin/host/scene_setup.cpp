#include "plugin/host/scene_setup.h"

#include "engine/common/file.h"
#include "engine/common/pack_images.h"
#include "engine/common/raw_data_resource.h"
#include "engine/globe/globe_window.h"
#include "engine/render/features/symbols/fonts.h"
#include "engine/render/hud/control_panel.h"

namespace {

using namespace KyC;

constexpr double kDigBodyMetres = 5;
constexpr double kDigBottomMetres = 2.5;  // stones of about 20 cm

void MakeDataFolders() {
  const KyString data = KyFile::GetModulePath("Common");
  const auto make = [](const KyString& folder) {
    KyFile::MkDir(folder);
    return folder;
  };
  KyFile::m_strAppDataPath = make(data);
  KyFile::m_strAppTempPath = make(data + "/Temp/");
  KyFile::m_strAppCachePath = make(data + "/Cache/");
  KyFile::m_strAppResourcePath = make(data + "/Resource/");
}

// For work on the pack's images: a build can be set to repack them at every attach.
void RebuildPackIfAsked() {
  const KyString output = PACK_BUILD_OUTPUT;
  const KyString source = PACK_BUILD_SOURCE;
  if (!output.IsEmpty() && !source.IsEmpty()) KyRawDataResource::BuilderResource(output, source);
}

KyTextureParam DigTexture(const KyRawData& image, double metres) {
  KyTextureParam param;
  param.SetImageDataDirectly(KyImgUtility::LoadImageData(image.bytes, image.name, true));
  param.uSize = param.vSize = metres;
  param.uSizeType = param.vSizeType = KyTextureParam::SizeType::kMetres;
  param.mipmaps = true;
  return param;
}

void DressDevice(KyRenderDevice& device, const KyRawDataResource& pack) {
  using namespace PackImages;
  device.SetSceneBkTexture(pack.Find(kBackground));
  device.SetWaterDuDvTexture(pack.Find(kWaterDuDv));
  device.SetWaterNormalTexture(pack.Find(kWaterNormal));
  if (const auto image = pack.Find(kDigBody))
    device.SetDigBodyTextureParam(DigTexture(*image, kDigBodyMetres));
  if (const auto image = pack.Find(kDigBottom))
    device.SetDigBottomTextureParam(DigTexture(*image, kDigBottomMetres));
  if (const auto image = pack.Find(kRiseUpIcon)) device.SetRiseUpIconTexture(image);
  if (const auto image = pack.Find(kRiseDownIcon)) device.SetRiseDownIconTexture(image);
  if (const auto image = pack.Find(kNode)) device.SetNodeTexture(image);
  if (const auto image = pack.Find(kParticle)) device.SetParticleTexture(image);
}

void DressScene(KyGlobe3DScene& scene, const KyRawDataResource& pack) {
  if (const auto image = pack.Find(PackImages::kUnderGroundFloor))
    scene.GetUnderGroundFloor()->SetFloorImage(image);
  if (const auto image = pack.Find(PackImages::kStar)) {
    scene.GetStarsRenderer()->SetStarImage(image);
    scene.GetStarsRenderer()->SetVisible(true);
  }
  scene.GetClouderRenderer()->SetCloudImage(pack.Find(PackImages::kClouds));
  scene.GetRenderArgs()->GetShared<KyFonts>().SetBuiltIn(pack.Find(PackImages::kFont));
  scene.GetAtmosphere()->SetShaderUsed(true);
  scene.GetSunRenderer()->SetVisible(false);
  scene.GetSunRenderer()->SetRealTimeSunDir(true);
  scene.GetLatLonGrid()->SetVisible(false);
  scene.GetUnderGroundFloor()->SetFloorImage(KyFile::m_strAppResourcePath + "/underground.jpg");
}

void DressSkyBox(KySkyBox& skyBox, const KyRawDataResource& pack) {
  skyBox.SetUPImage(pack.Find(PackImages::kSkyUp));
  skyBox.SetLFImage(pack.Find(PackImages::kSkyLeft));
  skyBox.SetFRImage(pack.Find(PackImages::kSkyFront));
  skyBox.SetRTImage(pack.Find(PackImages::kSkyRight));
  skyBox.SetBKImage(pack.Find(PackImages::kSkyBack));
  skyBox.SetDNImage(pack.Find(PackImages::kSkyDown));
}

KyRef<KyControlPanel> MakeControlPanel(const KyRawDataResource& pack) {
  using namespace PackImages;
  auto panel = MakeRef<KyControlPanel>();
  panel->SetName("KyControlPanel");
  panel->SetControlImage({pack.Find(kCompass), pack.Find(kCompassLit), pack.Find(kPad), pack.Find(kPadUpLit),
                          pack.Find(kPadRightLit), pack.Find(kPadDownLit), pack.Find(kPadLeftLit),
                          pack.Find(kZoomBar), pack.Find(kZoomInLit), pack.Find(kZoomOutLit),
                          pack.Find(kKnob), pack.Find(kKnobLit)});
  return panel;
}

}  // namespace

void SetUpScene(KyGlobe3DWindow& window) {
  MakeDataFolders();
  RebuildPackIfAsked();
  KyRawDataResource pack;
  pack.LoadResource(KyFile::m_strAppDataPath + "/KyRResource.rrs");

  KyGlobe3DScene& scene = *window.GetGlobe3DScene();
  DressDevice(*scene.GetRenderDevice(), pack);
  DressScene(scene, pack);
  DressSkyBox(*scene.GetSkyBox(), pack);
  window.SetFeatureMouseOverEnable(true);
  scene.GetHudControlList()->Add(MakeControlPanel(pack), true);
}
