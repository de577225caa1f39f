#include "plugin/styles/polygon_styles.h"

#include "plugin/values/color.h"

void KyAPolygonStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KyPolygonStyle3D;
  names.Property("OutlineVisible", &Style::IsOutlineVisible, &Style::SetOutlineVisible, FB::WhenAbsent(true))
      .Property("Fill", &Style::IsFill, &Style::SetFill, FB::WhenAbsent(true))
      .Property("OutlineStyle", &Style::GetOutlineStyle, &Style::SetOutlineStyleCopy);
}

void KyASimplePolygonStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KySimplePolygonStyle3D;
  names.Property("FillColor", &Style::GetFillColor, &Style::SetFillColor);
}
