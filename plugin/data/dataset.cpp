#include "plugin/data/dataset.h"

#include "platform/system.h"
#include "plugin/binding/text.h"
#include "plugin/data/data_source.h"
#include "plugin/values/rect2d.h"

namespace {

using Dataset = KyC::KyDataset;

// A NUL would end the path early, at another file.
bool IsWholePath(const std::string& path) {
  if (path.find('\0') == std::string::npos) return true;
  Platform::Report("a path cannot hold a NUL");
  return false;
}

bool SaveAs(Dataset& dataset, const std::string& path) { return IsWholePath(path) && dataset.SaveAs(path); }

bool SaveCopy(Dataset& dataset, const std::string& path, const std::string& table, int kind) {
  return IsWholePath(path) && dataset.SaveCopy(path, table, kind);
}

// Scripts learn of a failure from the report only.
void Close(Dataset& dataset) { dataset.Close(); }

int GetKind(Dataset& dataset) { return static_cast<int>(dataset.GetKind()); }
// A dataset is not divided into levels.
int GetLevel(Dataset&) { return 0; }

AlwaysWrapped<KyADataSourceAPI> GetDataSource(Dataset& dataset) { return {dataset.GetDataSource()}; }

}  // namespace

void KyADatasetAPI::Declare(Names& names) {
  names.Method("Save", &Dataset::Save).Method("SaveAs", &SaveAs);
  DeclareFeatures(names);
  names.Method("IsOpened", &Dataset::IsOpened)
      .Method("IsFeatureDataset", &Dataset::IsFeatureDataset)
      .Method("Open", &Dataset::Open)
      .Method("Close", &Close)
      .Method("SaveAs1", &SaveCopy)
      .WriteIgnored("Type", &GetKind)
      .WriteIgnored("Name", &Dataset::GetName)
      .Property("Caption", &Dataset::GetCaption, &Dataset::SetCaption)
      .WriteIgnored("BeginLevel", &GetLevel)
      .WriteIgnored("EndLevel", &GetLevel)
      .WriteIgnored("Bounds", &Dataset::GetBounds)
      .Property("Alias", &Dataset::GetAlias, &Dataset::SetAlias);
  names.Via<&KyADatasetAPI::GetFeatureDataset>().WriteIgnored(
      "FieldCount",
      [](KyC::KyFeatureDataset& dataset) { return static_cast<int>(dataset.GetFieldTable().size()); });
  names.WriteIgnored("DataSource", &GetDataSource)
      .WriteIgnored("LatLonBounds", &Dataset::GetBounds)
      .Property("CloseSaved", &Dataset::IsCloseSaved, &Dataset::SetCloseSaved);
}

FB::JSAPIPtr WrapDataset(const FB::BrowserHostPtr& host, Holder<KyC::KyDataset> dataset) {
  return WrapAs<KyADatasetAPI>(host, std::move(dataset));
}
