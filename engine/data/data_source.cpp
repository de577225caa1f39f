/*
 * Keeps the datasets of one store and moves them in and out. LoadDatasets fills the list from the
 * store, AddDataset takes a dataset from another source through that source's Release, and both
 * end in Adopt, which makes this source the owner. Removing depends on the dataset's Close,
 * deleting on the store's Drop, and a dataset for which that step fails stays in the list. Names
 * must be free across datasets and the tables of networks, which is checked when a dataset is
 * added.
 */
#include "engine/data/data_source.h"

#include <algorithm>

#include "engine/data/feature_dataset.h"
#include "engine/data/field_table.h"
#include "engine/data/from_the_end.h"
#include "engine/data/network/network_dataset.h"
#include "platform/system.h"

namespace KyC {
namespace {

// A dataset as its store lists it, read; null, with the reason reported, if it cannot be.
std::unique_ptr<KyDataset> ReadStoredDataset(KyDataSource& source, const KyStoredDataset& stored) {
  if (!stored.network.empty()) return ReadStoredNetwork(source, stored);
  auto dataset = std::make_unique<KyFeatureDataset>(stored.name);
  dataset->SetDataSource(&source);
  // The dataset is not in the source's list yet; it gets there only after it has loaded, so a
  // failed one simply goes away here.
  if (!dataset->Load(source.GetStore())) return nullptr;
  return dataset;
}

// The names that a dataset takes in its storage: its own, and a network's two tables.
std::vector<const KyDataset*> TablesOf(KyDataset& dataset) {
  KyNetworkDataset* network = dataset.AsNetworkDataset();
  if (!network) return {&dataset};
  // A network thus takes up three names, and each of them can clash with another dataset's.
  return {&dataset, network->GetNodeDataset(), network->GetEdgeDataset()};
}

}  // namespace

KyDataSource::KyDataSource(Kind kind, KyString name, std::unique_ptr<KyDataStore> store)
    : kind_(kind), name_(std::move(name)), store_(std::move(store)) {}

KyDataSource::~KyDataSource() = default;

// Meant for a source that is still empty: Adopt does not look for duplicates, so a second call
// would list the datasets twice.
bool KyDataSource::LoadDatasets() {
  for (const KyStoredDataset& stored : store_->List()) {
    std::unique_ptr<KyDataset> dataset = ReadStoredDataset(*this, stored);
    if (!dataset) {
      Platform::Report("cannot open " + name_.Bytes() + ", for " + stored.name + " cannot be read");
      // Drops those read before the failure too, so the source is left with no datasets rather
      // than some.
      datasets_.clear();
      return false;
    }
    Adopt(std::move(dataset));
  }
  return true;
}

KyDataset* KyDataSource::GetDatasetAt(int index) const {
  const bool inRange = index >= 0 && index < GetDatasetCount();
  return inRange ? datasets_[static_cast<size_t>(index)].get() : nullptr;
}

// Looks at the datasets' own names only and compares them exactly. FindTableNamed also looks at
// network tables and compares as field names are compared.
KyDataset* KyDataSource::FindDatasetByName(const KyString& name) const {
  const auto found =
      std::find_if(datasets_.begin(), datasets_.end(),
                   [&](const std::unique_ptr<KyDataset>& dataset) { return dataset->GetName() == name; });
  return found == datasets_.end() ? nullptr : found->get();
}

KyDataset* KyDataSource::FindDatasetByAlias(const KyString& alias) const {
  const auto found =
      std::find_if(datasets_.begin(), datasets_.end(),
                   [&](const std::unique_ptr<KyDataset>& dataset) { return dataset->GetAlias() == alias; });
  return found == datasets_.end() ? nullptr : found->get();
}

const KyDataset* KyDataSource::FindTableNamed(const std::string& name) const {
  for (const std::unique_ptr<KyDataset>& each : datasets_) {
    for (const KyDataset* table : TablesOf(*each)) {
      if (KyFieldTable::SameName(table->GetName().Bytes(), name)) return table;
    }
  }
  return nullptr;
}

bool KyDataSource::AddDataset(KyDataset& dataset) {
  KyDataSource* from = dataset.GetDataSource();
  // A dataset listed here already needs no move. The index is checked too, because a network's
  // table can point to this source without being in its list.
  if (from == this && IndexOf(&dataset) >= 0) return true;
  const std::string& name = dataset.GetName().Bytes();
  std::string refusal;
  if (kind_ == Kind::kGeoJson && !datasets_.empty()) {
    refusal = "a GeoJSON file holds one dataset";
  } else {
    // A network coming in must find all three of its names free, not just its own.
    for (const KyDataset* table : TablesOf(dataset)) {
      if (!FindTableNamed(table->GetName().Bytes())) continue;
      refusal = "it holds a dataset or table named " + table->GetName().Bytes() + " already";
      break;
    }
  }
  // Letting go comes after the other checks, so a refused dataset is still where it was, and
  // nothing after this can turn it down. Release gives null for a network's table, as only the
  // network itself is listed. A dataset without a source has nobody to release it and is refused
  // as well.
  std::unique_ptr<KyDataset> taken = refusal.empty() && from ? from->Release(dataset) : nullptr;
  if (refusal.empty() && !taken) refusal = "it is part of a network, and moves only with its network";
  if (!taken) {
    Platform::Report("cannot add " + name + " to " + name_.Bytes() + ": " + refusal);
    return false;
  }
  // Nothing is dropped from the former storage: a table that was saved there remains.
  taken->MarkNew();
  Adopt(std::move(taken));
  return true;
}

// Does not check the name, so callers see to that first. The reference stays good while the list
// grows, for the list holds pointers.
KyDataset& KyDataSource::Adopt(std::unique_ptr<KyDataset> dataset) {
  dataset->SetDataSource(this);
  datasets_.push_back(std::move(dataset));
  return *datasets_.back();
}

void KyDataSource::RemoveDatasetAt(int index) {
  KyDataset* dataset = GetDatasetAt(index);
  // A dataset that does not close keeps its place, and an index out of range does nothing.
  if (dataset && dataset->Close()) datasets_.erase(datasets_.begin() + index);
}

void KyDataSource::RemoveDatasetByName(const std::string& name) {
  ForEachFromTheEnd(
      datasets_, [&](const KyDataset& dataset) { return dataset.GetName().Bytes() == name; },
      [this](int index) { RemoveDatasetAt(index); });
}

void KyDataSource::RemoveDatasetByAlias(const std::string& alias) {
  ForEachFromTheEnd(
      datasets_, [&](const KyDataset& dataset) { return dataset.GetAlias().Bytes() == alias; },
      [this](int index) { RemoveDatasetAt(index); });
}

void KyDataSource::RemoveAllDatasets() {
  // Counting down keeps the remaining indexes right. Counting up, removing 0 would move 1 into its
  // place and skip it; here a dataset that will not close at 1 stays, and 0 is still the next one.
  for (int i = GetDatasetCount() - 1; i >= 0; --i) RemoveDatasetAt(i);
}

void KyDataSource::DeleteDatasetAt(int index) {
  KyDataset* dataset = GetDatasetAt(index);
  if (!dataset) return;
  const std::string& name = dataset->GetName().Bytes();
  // One that was never saved here has no table to drop, even where a closed dataset left one of its name. A
  // GeoJSON file's one table goes by the file's name.
  const KyFeatureDataset* features = dataset->AsFeatureDataset();
  // The store is asked afresh, since datasets may have been saved or dropped since loading.
  const std::vector<KyStoredDataset> stored = store_->List();
  // Say "roads" was closed and its table is still in the database, and a new "roads" has not been
  // saved yet: deleting the new one must leave that table alone. What is not a feature dataset is
  // judged by the store's list only.
  const bool isStored =
      !(features && features->IsNew()) &&
      (kind_ == Kind::kGeoJson ? !stored.empty()
                               : std::any_of(stored.begin(), stored.end(),
                                             [&](const KyStoredDataset& each) { return each.name == name; }));
  // If the drop fails, the dataset stays listed, so that the list does not hide a table that still
  // exists. `name` belongs to the dataset and must not be used once it is erased.
  if (isStored && !store_->Drop(name)) {
    Platform::Report("cannot delete " + name + " from " + name_.Bytes());
    return;
  }
  datasets_.erase(datasets_.begin() + index);
}

void KyDataSource::DeleteDatasetByName(const KyString& name) {
  ForEachFromTheEnd(
      datasets_, [&](const KyDataset& dataset) { return dataset.GetName() == name; },
      [this](int index) { DeleteDatasetAt(index); });
}

void KyDataSource::DeleteDatasetByAlias(const KyString& alias) {
  ForEachFromTheEnd(
      datasets_, [&](const KyDataset& dataset) { return dataset.GetAlias() == alias; },
      [this](int index) { DeleteDatasetAt(index); });
}

void KyDataSource::DeleteAllDatasets() {
  // Counts down for the same reason as RemoveAllDatasets; a dataset whose table cannot be dropped
  // remains.
  for (int i = GetDatasetCount() - 1; i >= 0; --i) DeleteDatasetAt(i);
}

// Goes by identity, not by name, and gives -1 for a network's node or edge table.
int KyDataSource::IndexOf(const KyDataset* dataset) const {
  const auto found =
      std::find_if(datasets_.begin(), datasets_.end(),
                   [&](const std::unique_ptr<KyDataset>& each) { return each.get() == dataset; });
  return found == datasets_.end() ? -1 : static_cast<int>(found - datasets_.begin());
}

std::unique_ptr<KyDataset> KyDataSource::Release(KyDataset& dataset) {
  const int index = IndexOf(&dataset);
  if (index < 0) return nullptr;
  // The pointer is moved out before its slot is erased, or erasing would destroy the dataset. It
  // then has no source until Adopt gives it one.
  std::unique_ptr<KyDataset> released = std::move(datasets_[static_cast<size_t>(index)]);
  datasets_.erase(datasets_.begin() + index);
  released->SetDataSource(nullptr);
  return released;
}

}  // namespace KyC
