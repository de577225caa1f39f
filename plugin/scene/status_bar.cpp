#include "plugin/scene/status_bar.h"

#include "plugin/styles/text_style.h"

void KyAStatusBar::Declare(Names& names) {
  using Bar = KyC::KyStatusBar;
  names.Property("Visible", &Bar::IsVisible, &Bar::SetVisible)
      .Property("IsDMSCoord", &Bar::IsDMSCoord, &Bar::SetDMSCoord, FB::WhenAbsent(true))
      .Property("Height", &Bar::GetHeight, &Bar::SetHeight)
      .Property("PixelsBetweenTextItem", &Bar::GetPixelsBetweenTextItem, &Bar::SetPixelsBetweenTextItem)
      .Property("TextToStartPixels", &Bar::GetTextToStartPixels, &Bar::SetTextToStartPixels)
      .Property("TextToEndPixels", &Bar::GetTextToEndPixels, &Bar::SetTextToEndPixels)
      .Property("TextStyle", &Bar::GetTextStyle, &Bar::SetTextStyleCopy)
      .Method("GetTextVisible", &Bar::GetTextVisible)
      .Method("SetTextVisible", &Bar::SetTextVisible);
}
