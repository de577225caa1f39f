// The names of a layer that reach its features.

#include "engine/feature/geometry/model.h"
#include "engine/feature/geometry/point.h"
#include "engine/feature/styles/point_styles.h"
#include "plugin/binding/text.h"
#include "plugin/features/feature.h"
#include "plugin/features/parted_geometries.h"
#include "plugin/scene/layer.h"

namespace {

using namespace KyC;
using Store = KyFeatureStore;
using Text = const KyString&;

boost::shared_ptr<KyAFeatureAPI> AddFeature(Store& store, const GivenWrapper<KyAFeatureAPI>& feature) {
  return store.AddFeature(&feature.Get()) ? feature.wrapper : nullptr;
}

void AddGeometry(Store& store, KyRef<KyGeometry> geometry, Text name, Text description) {
  const auto feature = MakeRef<KyFeature>();
  feature->SetGeometryDirectly(std::move(geometry));
  feature->SetName(name);
  feature->SetDescription(description);
  store.AddFeature(feature);
}

KyColor3 ParseColor(Text argb) {
  KyColor3 color;
  color.FromARGBString(argb.Bytes());
  return color;
}

void AddMarker(Store& store, Text name, Text text, Text description, Text iconPath, Text textColor,
               Text iconColor, double iconScale, double textScale, double /*unused*/, double x, double y,
               double z, AltitudeMode mode) {
  auto textStyle = std::make_unique<KyTextStyle>();
  textStyle->SetScale(static_cast<float>(textScale));
  if (!textColor.IsEmpty()) textStyle->SetForeColor(ParseColor(textColor));

  auto style = std::make_unique<KyMarkerStyle3D>();
  style->SetIconPath(iconPath);
  style->SetIconScale(static_cast<float>(iconScale));
  if (!iconColor.IsEmpty()) style->SetIconColor(ParseColor(iconColor));
  style->SetTextStyleDirectly(std::move(textStyle));

  const auto marker = MakeRef<KyGeoMarker>();
  marker->SetStyleDirectly(std::move(style));
  marker->SetText(text);
  marker->SetPosition({x, y, z});
  marker->SetAltitudeMode(mode);
  AddGeometry(store, marker, name, description);
}

void AddModel(Store& store, Text name, Text path, Text description, double x, double y, double z,
              double rotateX, double rotateY, double rotateZ, double scaleX, double scaleY, double scaleZ,
              AltitudeMode mode) {
  const auto model = MakeRef<KyGeoModel>();
  model->SetFilePath(path);
  model->SetPosition({x, y, z});
  model->SetRotation({rotateX, rotateY, rotateZ});
  model->SetScale({scaleX, scaleY, scaleZ});
  model->SetAltitudeMode(mode);
  AddGeometry(store, model, name, description);
}

// A layer of pictures holds no features, so that its look-ups find none.
KyFeatureArray AllFeaturesOf(KyLayer& layer) {
  const Store* store = layer.GetFeatures();
  return store ? store->GetAllFeatures() : KyFeatureArray{};
}
KyFeatureArray FeaturesNamed(KyLayer& layer, Text name, bool exactly) {
  const Store* store = layer.GetFeatures();
  return store ? store->GetFeatureByName(name, exactly) : KyFeatureArray{};
}
KyFeatureArray FeaturesDescribed(KyLayer& layer, Text description, bool exactly) {
  const Store* store = layer.GetFeatures();
  return store ? store->GetFeatureByDescription(description, exactly) : KyFeatureArray{};
}
KyFeatureArray FeaturesIn(KyLayer& layer, const KyGeoPolygon3D& polygon, bool whollyInside) {
  const Store* store = layer.GetFeatures();
  return store ? store->FindFeaturesInPolygon(polygon, whollyInside) : KyFeatureArray{};
}

}  // namespace

void KyALayerAPI::DeclareFeatures(Names& names) {
  names.Via<&KyALayerAPI::GetFeatures>()
      .Method("AddFeature", &AddFeature)
      .Method("AddFeatures", &Store::AddFeatures)
      .Method("AddMarker", &AddMarker)
      .Method("AddModel", &AddModel);
  names.Method("GetAllFeatures", &AllFeaturesOf);
  names.Via<&KyALayerAPI::GetFeatures>()
      .Method("GetFeatureByID", &Store::GetFeatureByID)
      .Method("GetFeatureByIndex", &Store::GetFeatureByIndex);
  names.Method("GetFeatureByName", &FeaturesNamed, kConvertText)
      .Method("GetFeatureByDescription", &FeaturesDescribed)
      .Method("FindFeaturesInPolygon", &FeaturesIn);
  names.Via<&KyALayerAPI::GetFeatures>()
      .Method("RemoveFeatureByID", &Store::RemoveFeatureByID)
      .Method("RemoveFeatureByIndex", &Store::RemoveFeatureByIndex)
      .Method("RemoveAllFeature", &Store::RemoveAllFeature);
}
