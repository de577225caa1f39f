#include "plugin/values/color.h"

#include "platform/saturate.h"

namespace {

using Color = KyC::KyColor3;

void SetValue(Color& color, double red, double green, double blue, double alpha) {
  constexpr auto whole = Platform::Saturate<int>;
  color.SetValue4i(whole(red), whole(green), whole(blue), whole(alpha));
}

template <float Color::*kComponent>
double Read(Color& color) {
  return color.*kComponent * Color::kScriptScale;
}

template <float Color::*kComponent>
void Write(Color& color, double value) {
  color.*kComponent = static_cast<float>(value / Color::kScriptScale);
}

}  // namespace

void KyAColorRGBAAPI::Declare(Names& names) {
  names.Method("SetValue", &SetValue)
      .Property("R", &Read<&Color::red>, &Write<&Color::red>)
      .Property("G", &Read<&Color::green>, &Write<&Color::green>)
      .Property("B", &Read<&Color::blue>, &Write<&Color::blue>)
      .Property("A", &Read<&Color::alpha>, &Write<&Color::alpha>);
}
