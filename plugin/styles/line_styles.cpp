#include "plugin/styles/line_styles.h"

#include "plugin/binding/text.h"
#include "plugin/styles/arrow_style.h"
#include "plugin/values/color.h"
#include "plugin/values/point3d.h"

namespace {

// Null leaves a joint as it is, where for other parts it removes the part.
template <auto kSet>
void SetJoint(KyC::KyPipeLineStyle3D& style, const KyC::KyPipeJointParam& joint) {
  (style.*kSet)(&joint);
}

}  // namespace

void KyALineStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KyLineStyle3D;
  names.Property("VertexVisible", &Style::IsVertextVisible, &Style::SetVertexVisible)
      .Property("VertexStyle", &Style::GetVertexStyle, &Style::SetVertexStyle)
      .Property("ArrowVisible", &Style::IsArrowVisible, &Style::SetArrowVisible)
      .Property("ArrowStyle", &Style::GetArrowStyle, &Style::SetArrowStyle);
}

void KyASimpleLineStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KySimpleLineStyle3D;
  names.Property("LineColor", &Style::GetLineColor, &Style::SetLineColor)
      .Property("LineWidth", &Style::GetLineWidth, &Style::SetLineWidth, FB::WhenAbsent(1))
      .Property("LineType", &Style::GetLineType, &Style::SetLineType);
}

void KyAPipeLineStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KyPipeLineStyle3D;
  names.Property("LineColor", &Style::GetColor, &Style::SetColor)
      .Property("Radius", &Style::GetRadius, &Style::SetRadius)
      .Property("Thickness", &Style::GetThickness, &Style::SetThickness)
      .Property("CornerSliceAngle", &Style::GetCornerSliceAngle, &Style::SetCornerSliceAngle)
      .Property("Slice", &Style::GetSlice, &Style::SetSlice)
      .Property("HeadJointParam", &Style::GetHeadJointParam, &SetJoint<&Style::SetHeadJointParamCopy>)
      .Property("TailJointParam", &Style::GetTailJointParam, &SetJoint<&Style::SetTailJointParamCopy>);
}

void KyAPipeJointParamAPI::Declare(Names& names) {
  using Joint = KyC::KyPipeJointParam;
  names.Property("IsDiffRadius", &Joint::IsDiffRadius, &Joint::SetDiffRadius)
      .Property("Extent", &Joint::GetExtent, &Joint::SetExtent)
      .Property("JointRadius", &Joint::GetJointRadius, &Joint::SetJointRadius)
      .Property("JointPoint", &Joint::GetJointPoint, &Joint::SetJointPoint)
      .Property("JointRadiusField", &Joint::GetJointRadiusField, &Joint::SetJointRadiusField)
      .Property("ExtentField", &Joint::GetExtentField, &Joint::SetExtentField)
      .Property("JointPointField", &Joint::GetJointPointField, &Joint::SetJointPointField);
}
