/*
 * Publishes what buttons, panels and slider bars have beyond the names common to HUD controls.
 * Buttons and panels share their size properties through DeclareSize, while a slider bar has a bar
 * length instead.
 */
#include "plugin/hud/hud_controls.h"

#include "plugin/binding/text.h"

namespace {

using Button = KyC::KyHudButton;
using Panel = KyC::KyHudPanel;
using SliderBar = KyC::KyHudSliderBar;

// Lets a script give one path; SetImage2 is bound to the engine's method itself and so takes all
// four arguments.
void SetImage1(Button& button, const KyC::KyString& path) { button.SetImage(path, "", "", ""); }

// A template because Names is a different type in each wrapper class. The members belong to
// KyHudWidget, so the same pointers serve both buttons and panels.
template <class Names>
void DeclareSize(Names& names) {
  using Widget = KyC::KyHudWidget;
  const FB::WhenAbsent yes(true);
  names.Property("Width", &Widget::GetWidth, &Widget::SetWidth)
      .Property("Height", &Widget::GetHeight, &Widget::SetHeight)
      .Property("WidthFixed", &Widget::IsWidthFixed, &Widget::SetWidthFixed, yes)
      .Property("HeightFixed", &Widget::IsHeightFixed, &Widget::SetHeightFixed, yes);
}

// Adapts the plain reference that a script call supplies to the KyRef that the panel's own
// AddControl takes.
void AddControl(Panel& panel, KyC::KyHudWidget& control) {
  panel.AddControl(KyC::KyRef<KyC::KyHudWidget>(&control));
}

}  // namespace

void KyAHudButtonAPI::Declare(Names& names) {
  names.Method("SetImage1", &SetImage1).Method("SetImage2", &Button::SetImage);
  DeclareSize(names);
}

void KyAHudPanelAPI::Declare(Names& names) {
  names.Method("AddControl", &AddControl).Method("GetControlByName", &Panel::GetControlByName);
  DeclareSize(names);
  names.Property("CloseButtonVisible", &Panel::IsCloseButtonVisible, &Panel::SetCloseButtonVisible,
                 FB::WhenAbsent(true));
}

void KyAHudSliderBarAPI::Declare(Names& names) {
  names.Property("BarLength", &SliderBar::GetBarLength, &SliderBar::SetBarLength)
      .Property("SliderValue", &SliderBar::GetSliderValue, &SliderBar::SetSliderValue)
      .Property("BarLengthFixed", &SliderBar::IsBarLengthFixed, &SliderBar::SetBarLengthFixed,
                FB::WhenAbsent(true));
}
