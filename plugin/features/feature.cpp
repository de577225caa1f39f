#include "plugin/features/feature.h"

#include "engine/common/index.h"
#include "plugin/binding/text.h"
#include "plugin/data/dataset.h"
#include "plugin/data/field_defn.h"
#include "plugin/features/geometry.h"
#include "plugin/features/label.h"
#include "plugin/scene/layer.h"
#include "plugin/values/camera_state.h"

namespace {

using Feature = KyC::KyFeature;
using Features = KyC::KyFeatureArray;
using Geometry = KyC::KyGeometry;

// The dataset whose store holds the feature, however deep in folders.
KyC::KyDataset* DatasetOf(Feature& feature) {
  return feature.GetStore() ? dynamic_cast<KyC::KyDataset*>(feature.GetStore()->GetOwner()) : nullptr;
}

// The camera state and the label belong to the feature's geometry.
Geometry* GeometryOf(KyAFeatureAPI& self) { return self.Get() ? self.Get()->GetGeometry() : nullptr; }

AlwaysWrapped<KyALabelAPI> GetLabel(Geometry& geometry) { return {geometry.GetLabel()}; }

// A folder's place in a collection reads as null, and pages may rely on that.
Feature* Item(Features& features, int index) {
  if (!KyC::IsIndexIn(index, features.size())) return nullptr;
  const auto& feature = features[static_cast<size_t>(index)];
  return feature->GetType() == Feature::Type::kPlain ? feature.get() : nullptr;
}

// Folders and collections have no fields, but answer to these names.
template <class Names>
Names& DeclareNoFields(Names& names) {
  using Any = const FB::variant&;
  using Defn = boost::shared_ptr<KyAFieldDefnAPI>;
  using Self = FB::JSAPIAuto;
  return names.Method("GetFieldValue", [](Self&, Any) { return FB::variant(); })
      .Method("SetFieldValue", [](Self&, Any, Any) { return false; })
      .Method("GetFieldDefn", [](Self&, Any) { return Defn(); })
      .Method("GetFieldCount", [](Self&) { return 0; })
      .Method("AddField", [](Self&, const Defn&) { return false; })
      .Method("IsFieldValueNull", [](Self&, Any) { return true; });
}

}  // namespace

void KyAFeatureAPI::Declare(Names& names) {
  names.Method("Delete", [](Feature& feature) { feature.MarkModifyFlag(KyC::KyEModifyFlag::kDeleted); })
      .Method("IsSameRef", [](Feature& feature, const Feature* other) { return &feature == other; })
      .Method("GetFieldCount", &Feature::GetFieldCount)
      .WriteIgnored("ID", &Feature::GetID)
      .Property("Name", &Feature::GetName, &Feature::SetName, kConvertText)
      .Property("Description", &Feature::GetDescription, &Feature::SetDescription, kConvertText)
      .Property("Visible", &Feature::IsVisible, &Feature::SetVisible)
      .Property("HighLight", &Feature::IsHighlight, &Feature::SetHighlight)
      .Property("Geometry", &Feature::GetGeometry, &Feature::SetGeometryCopy)
      .WriteIgnored("Parent", &Feature::GetParent)
      .WriteIgnored("Layer", [](Feature& feature) { return KyC::KyLayer::Of(feature); })
      .WriteIgnored("Dataset", &DatasetOf)
      .WriteIgnored("Type", &Feature::GetType);
  names.Via<&GeometryOf>()
      .Property("CameraState", &Geometry::GetCameraState, &Geometry::SetCameraStateCopy)
      .Property("Label", &GetLabel, &Geometry::SetLabelCopy);
}

void KyAFeatureFolderAPI::Declare(Names& names) {
  DeclareNoFields(names).Property("Features", &Engine::GetFeatureArray, &Engine::SetFeatures);
}

void KyAFeaturesAPI::Declare(Names& names) {
  DeclareNoFields(names)
      .Method("Item", &Item)
      .WriteIgnored("Count", [](Features& features) { return static_cast<int>(features.size()); })
      .WriteIgnored("Type", [](Features&) { return 0; });
}

FB::JSAPIPtr WrapFeature(const FB::BrowserHostPtr& host, Holder<Feature> feature) {
  const bool isFolder = feature.Get()->GetType() == Feature::Type::kFolder;
  return (isFolder ? WrapAs<KyAFeatureFolderAPI> : WrapAs<KyAFeatureAPI>)(host, std::move(feature));
}
