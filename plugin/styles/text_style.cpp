#include "plugin/styles/text_style.h"

#include "plugin/binding/text.h"
#include "plugin/values/color.h"

void KyATextStyleAPI::Declare(Names& names) {
  using Style = KyC::KyTextStyle;
  names.Property("Alignment", &Style::GetAlign, &Style::SetAlign)
      .Property("BackColor", &Style::GetBackColor, &Style::SetBackColor)
      .Property("ForeColor", &Style::GetForeColor, &Style::SetForeColor)
      .Property("SizeFixed", &Style::IsFixedSize, &Style::SetFixedSize)
      .Property("Bold", &Style::IsBold, &Style::SetBold)
      .Property("Italic", &Style::IsItalic, &Style::SetItalic)
      .Property("Outline", &Style::IsHalo, &Style::SetHalo)
      .Property("Shadow", &Style::IsShadow, &Style::SetShadow)
      .Property("Strikeout", &Style::IsStrikeOut, &Style::SetStrikeOut)
      .Property("Underline", &Style::IsUnderline, &Style::SetUnderline)
      .Property("FontName", &Style::GetFaceName, &Style::SetFaceName)
      .Property("FontSize", &Style::GetFontSize, &Style::SetFontSize)
      .Property("FontHeight", &Style::GetHeight, &Style::SetHeight)
      .Property("FontWidth", &Style::GetWidth, &Style::SetWidth)
      .Property("Weight", &Style::GetWeight, &Style::SetWeight)
      .Property("Rotation", &Style::GetAngle, &Style::SetAngle)
      .Property("ItalicAngle", &Style::GetItalicAngle, &Style::SetItalicAngle)
      .Property("CharacterExtraGap", &Style::GetCharacterExtraGap, &Style::SetCharacterExtraGap);
}
