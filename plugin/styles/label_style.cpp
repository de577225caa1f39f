#include "plugin/styles/label_style.h"

#include "plugin/styles/text_style.h"
#include "plugin/values/color.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"

void KyALabelStyleAPI::Declare(Names& names) {
  using Style = KyC::KyLabelStyle;
  names.Property("TracktionLineType", &Style::GetTractionLineType, &Style::SetTractionLineType)
      .Property("TractionLineColor", &Style::GetTractionLineColor, &Style::SetTractionLineColor)
      .Property("TracktionLineWidth", &Style::GetTracktionLineWidth, &Style::SetTracktionLineWidth)
      .Property("TractionLineEndPos", &Style::GetTractionLineEndPos, &Style::SetTractionLineEndPos)
      .Property("OutlineWidth", &Style::GetOutlineWidth, &Style::SetOutlineWidth)
      .Property("OutlineColor", &Style::GetOutlineColor, &Style::SetOutlineColor)
      .Property("BackBeginColor", &Style::GetBkBeginColor, &Style::SetBkBeginColor)
      .Property("BackMidColor", &Style::GetBkMidColor, &Style::SetBkMidColor)
      .Property("BackEndColor", &Style::GetBkEndColor, &Style::SetBkEndColor)
      .Property("BackGranularity", &Style::GetGranularity, &Style::SetGranularity)
      .Property("BackFillEffect", &Style::GetBkEndColor, &Style::SetBkEndColor)
      .Property("Opaque", &Style::GetOpaque, &Style::SetOpaque)
      .Property("TextMarginX", &Style::GetMarginX, &Style::SetMarginX)
      .Property("TextMarginY", &Style::GetMarginY, &Style::SetMarginY)
      .Property("TextRowGap", &Style::GetRowGap, &Style::SetRowGap)
      .Property("MinVisibleDistance", &Style::GetMinVisibleDistance, &Style::SetMinVisibleDistance,
                FB::WhenAbsent(-1))
      .Property("MaxVisibleDistance", &Style::GetMaxVisibleDistance, &Style::SetMaxVisibleDistance,
                FB::WhenAbsent(-1))
      .Property("Offset", &Style::GetOffset, &Style::SetOffset)
      .Property("SizeFixed", &Style::IsFixedSize, &Style::SetFixedSize)
      .Property("HasTracktionLine", &Style::GetHasTracktionLine, &Style::SetHasTracktionLine)
      .Property("TextStyle", &Style::GetTextStyle, &Style::SetTextStyle);
}
