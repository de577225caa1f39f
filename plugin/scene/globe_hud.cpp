/*
 * Lets scripts add buttons to the scene's list of HUD controls, find them again by name, and show
 * or hide the control panel.
 */
#include "plugin/binding/text.h"
#include "plugin/hud/hud_controls.h"
#include "plugin/scene/globe.h"

namespace {

using Scene = KyC::KyGlobe3DScene;

void AddHudControl(Scene& scene, KyC::KyHudButton& button) {
  scene.GetHudControlList()->Add(KyC::KyRef<KyC::KyHudControl>(&button), true);
}

// The list can hold controls of other kinds, so the type is checked before the static cast. A name
// that belongs to another kind answers null, just as an unknown name does.
KyC::KyHudButton* GetHudButtonByName(Scene& scene, const KyC::KyString& name) {
  KyC::KyHudControl* control = scene.GetHudControlList()->GetByName(name);
  return control && control->GetType() == KyC::KyHudButton::kType ? static_cast<KyC::KyHudButton*>(control)
                                                                  : nullptr;
}

bool IsControlPanelVisible(Scene& scene) {
  const KyC::KyControlPanel* panel = scene.GetControlPanel();
  return panel && panel->IsVisible();
}

// Without a panel the write is dropped, so a true written then still reads back as false.
void SetControlPanelVisible(Scene& scene, bool visible) {
  if (KyC::KyControlPanel* panel = scene.GetControlPanel()) panel->SetVisible(visible);
}

}  // namespace

void KyAGlobeAPI::DeclareHud(Names& names) {
  names.Via<&KyAGlobeAPI::GetScene>()
      .Method("AddHudControl", &AddHudControl)
      .Method("GetHudControlByName", &GetHudButtonByName)
      .Property("ControlPanelVisible", &IsControlPanelVisible, &SetControlPanelVisible);
}
