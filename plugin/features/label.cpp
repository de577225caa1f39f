#include "plugin/features/label.h"

#include "plugin/binding/text.h"
#include "plugin/styles/label_style.h"

void KyALabelAPI::Declare(Names& names) {
  using Label = KyC::KyLabel;
  names.Property("Visible", &Label::IsVisible, &Label::SetVisible)
      .Property("Text", &Label::GetText, &Label::SetText)
      .Property("BKImage", &Label::GetBKImage, &Label::SetBKImage)
      .Property("Style", &Label::GetStyle, &Label::SetStyleCopy);
}
