// The names of a dataset that reach its features and its fields.

#include "plugin/binding/text.h"
#include "plugin/data/dataset.h"
#include "plugin/data/field_defn.h"
#include "plugin/features/feature.h"
#include "plugin/features/parted_geometries.h"
#include "plugin/values/int_array.h"

namespace {

using namespace KyC;
using Store = KyFeatureStore;
using Features = KyFeatureDataset;

// A feature that scripts get as a plain feature, even when it is a folder.
struct PlainFeature {
  KyFeature* feature;
};

}  // namespace

template <>
struct FB::Marshal<PlainFeature> {
  static constexpr ScriptType kType = Marshal<boost::shared_ptr<KyAFeatureAPI>>::kType;
  static variant Write(PlainFeature result, const BrowserHostPtr& host) {
    if (!result.feature) return FBNull{};
    return WrapAs<KyAFeatureAPI>(host, Holder<KyFeature>::Of(result.feature));
  }
};

namespace {

// One that is in a store or folder already is refused, so that it never has two places.
PlainFeature AddFeature(Store& store, KyFeature& feature) {
  return {store.AddFeature(&feature) ? &feature : nullptr};
}

PlainFeature CreateFeature(Features& dataset) { return {dataset.CreateFeature()}; }

// A closed dataset holds no features, so its lists are empty.
KyFeatureArray AllFeaturesOf(KyDataset& dataset) {
  const Store* store = dataset.GetFeatures();
  return store ? store->GetAllFeatures() : KyFeatureArray{};
}
// The flag has no meaning for a dataset.
KyFeatureArray AllFeaturesOfTable(Features& dataset, bool /*unused*/) { return AllFeaturesOf(dataset); }
KyFeatureArray FeaturesNamed(KyDataset& dataset, const KyString& name, bool exactly) {
  const Store* store = dataset.GetFeatures();
  return store ? store->GetFeatureByName(name, exactly) : KyFeatureArray{};
}
KyFeatureArray FeaturesDescribed(KyDataset& dataset, const KyString& description, bool exactly) {
  const Store* store = dataset.GetFeatures();
  return store ? store->GetFeatureByDescription(description, exactly) : KyFeatureArray{};
}
KyFeatureArray FeaturesIn(KyDataset& dataset, const KyGeoPolygon3D& polygon, bool whollyInside) {
  const Store* store = dataset.GetFeatures();
  return store ? store->FindFeaturesInPolygon(polygon, whollyInside) : KyFeatureArray{};
}

std::optional<KyFeatureArray> FeaturesWithIds(KyDataset& dataset, const std::vector<int>& ids) {
  if (ids.empty()) return std::nullopt;
  KyFeatureArray found;
  const Store* store = dataset.GetFeatures();
  for (const int id : ids) {
    if (KyFeature* feature = store ? store->GetFeatureByID(id) : nullptr) found.emplace_back(feature);
  }
  return found;
}

KyFeatureArray Query(Features& dataset, const KyString& condition) {
  return dataset.Query(condition.Bytes());
}

std::optional<KyFieldAttr> FieldAt(Features& dataset, int index) {
  KyFieldAttr field;
  if (!dataset.GetField(index, field)) return std::nullopt;
  return field;
}

std::optional<KyFieldAttr> FieldNamed(Features& dataset, const std::string& name) {
  KyFieldAttr field;
  if (!dataset.GetField(name, field)) return std::nullopt;
  return field;
}

// The definition's name is taken as far as its first NUL.
bool AddField(Features& dataset, const KyFieldAttr& definition) {
  return dataset.AddField(
      {definition.name.substr(0, definition.name.find('\0')), definition.width, definition.type});
}

}  // namespace

void KyADatasetAPI::DeclareFeatures(Names& names) {
  names.Via<&KyADatasetAPI::GetFeatures>()
      .Method("AddFeature", &AddFeature)
      .Method("AddFeatures", &Store::AddFeatures)
      .Method("GetFeatureByID", &Store::GetFeatureByID)
      .Method("GetFeatureByIndex", &Store::GetFeatureByIndex);
  names.Method("GetFeatureByName", &FeaturesNamed)
      .Method("GetFeatureByDescription", &FeaturesDescribed)
      .Method("GetAllFeatures", &AllFeaturesOf);
  names.Via<&KyADatasetAPI::GetFeatures>()
      .Method("RemoveFeatureByID", &Store::RemoveFeatureByID)
      .Method("RemoveFeatureByIndex", &Store::RemoveFeatureByIndex)
      .Method("RemoveAllFeature", &Store::RemoveAllFeature);
  names.Method("FindFeaturesInPolygon", &FeaturesIn);
  names.Via<&KyADatasetAPI::GetFeatureDataset>()
      .Method("GetFieldByIndex", &FieldAt)
      .Method("GetFieldByName", &FieldNamed)
      .Method("AddField", &AddField)
      .Method("DeleteFieldByIndex", FB::Overload<int>(&Features::DeleteField))
      .Method("DeleteFieldByName", FB::Overload<const KyString&>(&Features::DeleteField))
      .Method("CreateFeature", &CreateFeature)
      .Method("Query", &Query);
  names.Method("GetFeaturesByIDs", &FeaturesWithIds);
  names.Via<&KyADatasetAPI::GetFeatureDataset>()
      .Method("GetAllFeatures2", &AllFeaturesOfTable)
      .Method("GetFeatureByFieldValue", &Features::GetFeaturesByFieldValue);
}
