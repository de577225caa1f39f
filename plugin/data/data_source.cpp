#include "plugin/data/data_source.h"

#include "plugin/binding/text.h"
#include "plugin/data/dataset.h"

namespace {

using Source = KyC::KyDataSource;
using Dataset = KyC::KyDataset;

// Nothing says what the text would name, so nothing is added.
Dataset* AddNamedDataset(Source&, const std::string& /*unused*/) { return nullptr; }

Dataset* AddDataset(Source& source, Dataset& dataset) {
  return source.AddDataset(dataset) ? &dataset : nullptr;
}

int GetKind(Source& source) { return static_cast<int>(source.GetKind()); }

}  // namespace

void KyADataSourceAPI::Declare(Names& names) {
  names.Method("GetByAlias", &Source::FindDatasetByAlias)
      .Method("AddDataset1", &AddNamedDataset)
      .Method("AddDataset2", &AddDataset)
      .Method("RemoveAt", &Source::RemoveDatasetAt)
      .Method("RemoveByName", &Source::RemoveDatasetByName)
      .Method("RemoveByAlias", &Source::RemoveDatasetByAlias)
      .Method("RemoveAll", &Source::RemoveAllDatasets)
      .Method("DeleteAt", &Source::DeleteDatasetAt)
      .Method("DeleteByName", &Source::DeleteDatasetByName)
      .Method("DeleteByAlias", &Source::DeleteDatasetByAlias)
      .Method("DeleteAll", &Source::DeleteAllDatasets)
      .WriteIgnored("Type", &GetKind)
      .WriteIgnored("Count", &Source::GetDatasetCount)
      .WriteIgnored("Name", &Source::GetName)
      .Property("Alias", &Source::GetAlias, &Source::SetAlias);
}
