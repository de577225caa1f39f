#include "plugin/scene/layer.h"

#include "plugin/binding/text.h"
#include "plugin/data/dataset.h"
#include "plugin/values/rect2d.h"

namespace {

using Layer = KyC::KyLayer;

// Two wrappers that hold no layer count as the same.
bool IsSameRef(KyALayerAPI& self, const boost::shared_ptr<KyALayerAPI>& other) {
  return other && other->Get() == self.Get();
}

std::string GetCaption(Layer& layer) {
  return KyC::KyUtility::DefaultToUTF8String(layer.GetCaption()).Bytes();
}

double GetPercent(Layer& layer) { return layer.GetOpaque() * 100.0; }
void SetPercent(Layer& layer, double percent) { layer.SetOpaque(static_cast<float>(percent / 100)); }

}  // namespace

void KyALayerAPI::Declare(Names& names) {
  const FB::WhenAbsent none(-1);
  names.Method("Save", &Layer::Save)
      .Method("SaveAs", &Layer::SaveAs)
      .Method("IsDestLayerFeatureAdd", &Layer::IsDestLayerFeatureAdd)
      .Method("IsSameRef", &IsSameRef)
      .WriteIgnored("Type", &Layer::GetType)
      .WriteIgnored("ID", &Layer::GetID)
      .WriteIgnored("Name", &Layer::GetName, kConvertText)
      .Property("Caption", &GetCaption, &Layer::SetCaption)
      .WriteIgnored("BeginLevel", &Layer::GetBeginLevel)
      .WriteIgnored("EndLevel", &Layer::GetEndLevel)
      .WriteIgnored("Bounds", &Layer::GetBounds)
      .WriteIgnored("Dataset", &Layer::GetDataset)
      .Property("Visible", &Layer::IsVisible, &Layer::SetVisible, FB::WhenAbsent(true))
      .Property("Selectable", &Layer::IsSelectable, &Layer::SetSelectable, FB::WhenAbsent(true))
      .Property("IsEditable", &Layer::IsEditable, &Layer::SetEditable, FB::WhenAbsent(true))
      .Property("Opaque", &GetPercent, &SetPercent, FB::WhenAbsent(100))
      .Property("MaxVisibleAltitude", &Layer::GetMaxVisibleAltitude, &Layer::SetMaxVisibleAltitude, none)
      .Property("MinVisibleAltitude", &Layer::GetMinVisibleAltitude, &Layer::SetMinVisibleAltitude, none)
      .Property("ObjectMaxVisibleDistance", &Layer::GetObjectMaxVisibleDistance,
                &Layer::SetObjectMaxVisibleDistance, none)
      .Property("ObjectMinVisibleDistance", &Layer::GetObjectMinVisibleDistance,
                &Layer::SetObjectMinVisibleDistance, none)
      .Property("ObjectMaxVisiblePixelSize", &Layer::GetObjectMaxVisiblePixelSize,
                &Layer::SetObjectMaxVisiblePixelSize, none)
      .Property("ObjectMinVisiblePixelSize", &Layer::GetObjectMinVisiblePixelSize,
                &Layer::SetObjectMinVisiblePixelSize, none)
      .Property("OnlyShowMostNearRange", &Layer::IsOnlyShowMostNearRange, &Layer::SetOnlyShowMostNearRange);
  DeclareFeatures(names);
}
