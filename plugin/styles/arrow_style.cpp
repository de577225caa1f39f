#include "plugin/styles/arrow_style.h"

#include "plugin/binding/text.h"
#include "plugin/values/color.h"

namespace {

using Style = KyC::KyArrowStyle;

// The clone of a wrapper that holds nothing is another such wrapper.
boost::shared_ptr<KyAArrowStyleAPI> Clone(KyAArrowStyleAPI& self) {
  using Held = KyAArrowStyleAPI::Held;
  return boost::make_shared<KyAArrowStyleAPI>(self.GetHost(), self.Get() ? Held::Make(*self.Get()) : Held());
}

}  // namespace

void KyAArrowStyleAPI::Declare(Names& names) {
  names.Method("Play", &Style::Play)
      .Method("Stop", &Style::Stop)
      .Method("Copy", [](Style& style, const Style& original) { style = original; })
      .Method("Clone", &Clone)
      .Property("ArrowColor", &Style::GetColor, &Style::SetColor)
      .Property("OutlineColor", &Style::GetOutlineColor, &Style::SetOutlineColor)
      .Property("ArrowShape", &Style::GetShape, &Style::SetShape)
      .Property("BodyLen", &Style::GetBodyLen, &Style::SetBodyLen)
      .Property("BodyWidth", &Style::GetBodyWidth, &Style::SetBodyWidth)
      .Property("HeadLen", &Style::GetHeadLen, &Style::SetHeadLen)
      .Property("HeadWidth", &Style::GetHeadWidth, &Style::SetHeadWidth)
      .Property("ArrowGap", &Style::GetGap, &Style::SetGap)
      .WriteIgnored("IsPlaying", &Style::IsPlaying)
      .Property("OutlineWidth", &Style::GetOutlineWidth, &Style::SetOutlineWidth)
      .Property("OutlineType", &Style::GetOutlineType, &Style::SetOutlineType)
      .Property("UsingDepthTest", &Style::IsUsingDepthTest, &Style::SetUsingDepthTest)
      .Property("UsingPixelLen", &Style::IsUsingPixelLen, &Style::SetUsingPixelLen)
      .Property("IsNegtiveDir", &Style::IsNegtiveDir, &Style::SetNegtiveDir)
      .Property("OutlineVisible", &Style::IsOutlineVisible, &Style::SetOutlineVisible)
      .Property("IsAlongCenter", &Style::IsAlongCenter, &Style::SetAlongCenter)
      .Property("DirField", &Style::GetDirField, &Style::SetDirField)
      .Property("TimerInterval", &Style::GetTimerInterval, &Style::SetTimerInterval)
      .Property("Speed", &Style::GetSpeed, &Style::SetSpeed)
      .Property("MinVisibleDistance", &Style::GetMinVisibleDistance, &Style::SetMinVisibleDistance)
      .Property("MaxVisibleDistance", &Style::GetMaxVisibleDistance, &Style::SetMaxVisibleDistance);
}
