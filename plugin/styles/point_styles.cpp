#include "plugin/styles/point_styles.h"

#include "plugin/binding/text.h"
#include "plugin/styles/text_style.h"
#include "plugin/values/color.h"

void KyASimplePointStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KySimplePointStyle3D;
  names.Property("PointColor", &Style::GetPointColor, &Style::SetPointColor)
      .Property("PointSize", &Style::GetPointSize, &Style::SetPointSize, FB::WhenAbsent(1));
}

void KyAIconPointStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KyIconPointStyle3D;
  names.Property("IconColor", &Style::GetIconColor, &Style::SetIconColor)
      .Property("IconScale", &Style::GetIconScale, &Style::SetIconScale, FB::WhenAbsent(1))
      .Property("IconPath", &Style::GetIconPath, &Style::SetIconPath)
      .Property("FixedSize", &Style::IsFixedSize, &Style::SetFixedSize)
      .Property("IconAvoidance", &Style::IsIconAvoidance, &Style::SetIconAvoidance, FB::WhenAbsent(true));
}

void KyAMarkerStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KyMarkerStyle3D;
  names.Property("IconVisible", &Style::IsIconVisible, &Style::SetIconVisible)
      .Property("TextVisible", &Style::IsTextVisible, &Style::SetTextVisible)
      .Property("TextAvoidance", &Style::IsTextAvoidance, &Style::SetTextAvoidance)
      .Property("TextStyle", &Style::GetTextStyle, &Style::SetTextStyleCopy);
}
