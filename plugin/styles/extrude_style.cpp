#include "plugin/styles/extrude_style.h"

#include "plugin/binding/text.h"
#include "plugin/styles/style.h"

void KyAExtrudeStyleAPI::Declare(Names& names) {
  using Style = KyC::KyExtrudeStyle;
  names.Property("ExtrudeType", &Style::GetExtrudeType, &Style::SetExtrudeType)
      .Property("ExtrudeValue", &Style::GetExtrudeValue, &Style::SetExtrudeValue)
      .Property("TailPartVisible", &Style::IsTailPartVisible, &Style::SetTailPartVisible,
                FB::WhenAbsent(true))
      .Property("HeadPartVisible", &Style::IsHeadPartVisible, &Style::SetHeadPartVisible,
                FB::WhenAbsent(true))
      .Property("BodyPartVisible", &Style::IsBodyPartVisible, &Style::SetBodyPartVisible,
                FB::WhenAbsent(true))
      .Property("ExtrudeField", &Style::GetExtrudeField, &Style::SetExtrudeField)
      .Property("BodyStyle", &Style::GetBodyStyle, &Style::SetBodyStyleCopy)
      .Property("TailStyle", &Style::GetTailStyle, &Style::SetTailStyleCopy);
}
