/*
 * Binds how the scene looks: lighting, visibility sizes, culling, background, sky and sun. The
 * names are grouped by the object they are called on: display settings, render device, scene or
 * window. GroundOpaque and BothFaceRendered are bound to the scene although their values live in
 * the settings and the device, because their setters must also call the scene's Refresh.
 */
#include "plugin/binding/text.h"
#include "plugin/scene/atmosphere.h"
#include "plugin/scene/globe.h"
#include "plugin/values/color.h"

namespace {

using Scene = KyC::KyGlobe3DScene;
using Display = KyC::KyDisplaySettings;
using Device = KyC::KyRenderDevice;

// Sky and sun are switched on objects that the scene hands out; both must exist, as neither result
// is checked. These setters do not call Refresh themselves.
bool IsSkyVisible(Scene& scene) { return scene.GetSkyBox()->IsVisible(); }
void SetSkyVisible(Scene& scene, bool visible) { scene.GetSkyBox()->SetVisible(visible); }
bool IsSunVisible(Scene& scene) { return scene.GetSunRenderer()->IsVisible(); }
void SetSunVisible(Scene& scene, bool visible) { scene.GetSunRenderer()->SetVisible(visible); }

// True for kBothFaces alone: kOneSided and any other mode read as false, so a false here does not
// tell which mode is set.
bool IsBothFaceRendered(Device& device) { return device.GetCullMode() == Device::kBothFaces; }

// A mode that is neither of the two is left as it is, unless both faces are asked for.
void SetBothFaceRendered(Scene& scene, bool on) {
  Device& device = *scene.GetRenderDevice();
  // At most one of the two tests acts. From kBothFaces with on false, this one sets kOneSided and
  // the next is skipped because on is false. From a third mode with on false, neither holds and
  // the mode stays; with on true, the second sets kBothFaces.
  if (IsBothFaceRendered(device) && !on) device.SetCullMode(Device::kOneSided);
  if (!IsBothFaceRendered(device) && on) device.SetCullMode(Device::kBothFaces);
  // Runs even when the mode was already the one asked for.
  scene.Refresh();
}

// The ground is seen through, or no longer, at once.
float GetGroundOpaque(Scene& scene) { return scene.GetRenderArgs()->GetDisplaySettings().GetGroundOpaque(); }
void SetGroundOpaque(Scene& scene, float opacity) {
  scene.GetRenderArgs()->GetDisplaySettings().SetGroundOpaque(opacity);
  // Has to follow the write, so that the refresh works with the new opacity.
  scene.Refresh();
}

// Scripts only ever write the background image.
std::string ReadNoBackground(Device&) { return ""; }
void SetBackground(Device& device, const KyC::KyString& path) { device.SetSceneBkTexture(path); }

// Blurring is not drawn: reads answer 0, and a write is converted and then dropped.
float ReadNoBlur(KyC::KyGlobe3DWindow&) { return 0; }

}  // namespace

void KyAGlobeAPI::DeclareDisplay(Names& names) {
  // GetObjectUsingLight and ModelUseLighting read the same flag. Only the method names an answer,
  // true, for when there are no settings to ask.
  names.Via<&KyAGlobeAPI::GetDisplaySettings>()
      .Method("GetSceneAmbient", &Display::GetSceneAmbient)
      .Method("SetSceneAmbient", &Display::SetSceneAmbient)
      .Method("GetObjectUsingLight", &Display::IsObjectUsingLight, FB::WhenAbsent(true))
      .Method("SetObjectUsingLight", &Display::SetObjectUsingLight)
      .Property("ModelUseLighting", &Display::IsObjectUsingLight, &Display::SetObjectUsingLight)
      .Property("MinModelVisibleSize", &Display::GetMinModelVisibleSize, &Display::SetMinModelVisibleSize)
      .Property("MinVectorVisibleSize", &Display::GetMinVectorVisibleSize, &Display::SetMinVectorVisibleSize)
      .Property("TerrainExra", &Display::GetTerrainExaggerate, &Display::SetTerrainExaggerate)
      .Property("TerrainUseLighting", &Display::IsTerrainUsingLight, &Display::SetTerrainUsingLight);
  names.Via<&KyAGlobeAPI::GetRenderDevice>()
      .Property("Antialiasing", &Device::IsAntialiasing, &Device::SetAntialiasing)
      .Property("BkImage", &ReadNoBackground, &SetBackground);
  // The reader of BothFaceRendered needs a lambda because its helper takes the device, while the
  // setter takes the scene.
  names.Via<&KyAGlobeAPI::GetScene>()
      .WriteIgnored("Atmosphere", &Scene::GetAtmosphere)
      .Property("GroundOpaque", &GetGroundOpaque, &SetGroundOpaque)
      .Property("SkyVisible", &IsSkyVisible, &SetSkyVisible)
      .Property("SunVisible", &IsSunVisible, &SetSunVisible)
      .Property(
          "BothFaceRendered", [](Scene& scene) { return IsBothFaceRendered(*scene.GetRenderDevice()); },
          &SetBothFaceRendered)
      .Property("UserBackgroundColorValid", &Scene::IsUserBackgroundColorValid,
                &Scene::SetUserBackgroundColorValid)
      .Property("UserBackgroundColor", &Scene::GetUserBackgroundColor, &Scene::SetUserBackgroundColor)
      .Property("MinUserBackgroundAlt", &Scene::GetMinUserBackgroundAlt, &Scene::SetMinUserBackgroundAlt)
      .Property("MaxUserBackgroundAlt", &Scene::GetMaxUserBackgroundAlt, &Scene::SetMaxUserBackgroundAlt);
  // All four names share one reader, and it takes the window, so no Via is needed.
  names.WriteIgnored("BlurEnhance", &ReadNoBlur)
      .WriteIgnored("ModelBlurEnhance", &ReadNoBlur)
      .WriteIgnored("BlurWidth", &ReadNoBlur)
      .WriteIgnored("ModelBlurWidth", &ReadNoBlur);
}
