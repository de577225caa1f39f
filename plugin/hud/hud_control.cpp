/*
 * Publishes the script names that the kinds of HUD control share and wraps engine controls for
 * scripts. Declare binds names to members of KyHudWidget, with LendStyle adapting the two text
 * style getters. WrapHudControl, which the header hands to the pointer marshalling, turns a
 * control into the panel, button or slider bar wrapper that fits it.
 */
#include "plugin/hud/hud_control.h"

#include "plugin/binding/text.h"
#include "plugin/hud/hud_controls.h"
#include "plugin/styles/text_style.h"
#include "plugin/values/point2d.h"

namespace {

using Control = KyC::KyHudWidget;

// The getter is a template argument, so one body serves both text styles and still gives Property
// a separate function for each.
template <auto kGetStyle>
AlwaysWrapped<KyATextStyleAPI> LendStyle(Control& control) {
  return {(control.*kGetStyle)()};
}

}  // namespace

void KyAHudControlAPI::Declare(Names& names) {
  const FB::WhenAbsent yes(true);
  // SetOffset is overloaded, so its bare address would be ambiguous: the method picks the form
  // with two doubles, the Offset property the one with a KyPoint2d.
  names.Method("SetControlOffset", FB::Overload<double, double>(&Control::SetOffset))
      .Method("AjustRect", &Control::SetNeedAjustRect)
      .ReadOnly("Type", &Control::GetType)
      .Property("Align", &Control::GetAlign, &Control::SetAlign)
      .Property("Offset", &Control::GetOffset, FB::Overload<const KyC::KyPoint2d&>(&Control::SetOffset))
      .Property("Name", &Control::GetName, &Control::SetName)
      .Property("MaxOpaque", &Control::GetMaxOpaque, &Control::SetMaxOpaque)
      .Property("MinOpaque", &Control::GetMinOpaque, &Control::SetMinOpaque)
      .Property("Visible", &Control::IsVisible, &Control::SetVisible, yes)
      .Property("FadeOut", &Control::IsFadeOut, &Control::SetFadeOut, yes)
      .Property("OffsetFixed", &Control::IsOffsetFixed, &Control::SetOffsetFixed, yes)
      .Property("Text", &Control::GetText, &Control::SetText)
      .Property("TextAlign", &Control::GetTextAlign, &Control::SetTextAlign)
      .Property("TextStyle", &LendStyle<&Control::GetTextStyle>, &Control::SetTextStyle)
      .Property("TextOffset", &Control::GetTextOffset, &Control::SetTextOffset)
      .Property("HighlightTextStyle", &LendStyle<&Control::GetHighlightTextStyle>,
                &Control::SetHighlightTextStyleCopy);
}

FB::JSAPIPtr WrapHudControl(const FB::BrowserHostPtr& host, Holder<KyC::KyHudWidget> control) {
  // A further kind of control needs its wrapper class in this list. The holder is moved because
  // the new wrapper takes it over.
  return WrapByKind<KyAHudPanelAPI, KyAHudButtonAPI, KyAHudSliderBarAPI>(host, std::move(control));
}
