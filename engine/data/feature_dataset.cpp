/*
 * Holds one table of features and columns in memory and works out what a save must write. Load
 * fills both from a store and then clears the change sets; from there the watcher and the field
 * methods note what changes. GetChanges turns those notes into lists of written and removed
 * features, and Save hands them to the source's store, forgetting them only once the write has
 * succeeded. The same changes raise version_, by which Query tells whether its cached table is
 * stale.
 */
#include "engine/data/feature_dataset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/common/file.h"
#include "engine/data/data_source.h"
#include "engine/data/field_table.h"
#include "engine/data/query.h"
#include "platform/system.h"

namespace KyC {
namespace {

// The text of a value, as a script would write it to compare.
std::string TextOf(const KyField& field) {
  struct Text {
    // A null compares as empty text, so an exact search for an empty value finds it.
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const {
      // The shortest text that reads back the same, and a whole number without its ".0", as scripts print it.
      std::string text = KyJson(value).dump();
      // So 2.0 becomes "2", the same text as the integer 2, while 2.5 stays as it is.
      if (text.ends_with(".0")) text.resize(text.size() - 2);
      return text;
    }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const KyJsonText& value) const { return value.text; }
  };
  return std::visit(Text(), field.value);
}

void WalkAll(const KyFeatureStore& features, const std::function<void(KyFeature&)>& visit) {
  for (const KyRef<KyFeature>& top : features.GetAllFeatures()) KyFeatureFolder::Walk(*top, visit);
}

std::unique_ptr<KyDataStore> OpenCopyStore(const std::string& path, int kind) {
  const bool exists = std::filesystem::exists(PathOfUtf8(path));
  switch (kind) {
    case 0:
      // One file is one table, so a file that is there would be replaced.
      return OpenGeoJsonStore(path, true);
    case 1:
      // An existing GeoPackage is opened as it stands, so that the copy can join its tables; the
      // flag is true only where the path holds nothing yet.
      return OpenGeoPackageStore(path, !exists);
    default:
      Platform::Report("a copy is written to a GeoJSON file (0) or a GeoPackage (1), not to kind " +
                       std::to_string(kind));
      return nullptr;
  }
}

}  // namespace

KyFeatureDataset::KyFeatureDataset(const KyString& name) : KyDataset(name) {
  features_.SetOwner(this);
  features_.AddObserver(watcher_);
}

// Defined here because the header only declares KyQueryTable, and unique_ptr needs the complete
// type to delete it.
KyFeatureDataset::~KyFeatureDataset() = default;

bool KyFeatureDataset::Load(KyDataStore& store) {
  features_.RemoveAllFeature();
  fields_.clear();
  const bool loaded = store.Load(GetName().Bytes(), features_, fields_);
  // A load can fail after some features or columns have arrived, so what came is dropped and the
  // dataset is left closed and without columns.
  if (!loaded) {
    features_.RemoveAllFeature();
    fields_.clear();
  }
  opened_ = loaded;
  // Must follow the clearing and filling above: whatever the watcher noted during them is no edit
  // to save. It also clears whole_, as the data now matches its storage.
  ForgetChanges();
  ++version_;
  return loaded;
}

bool KyFeatureDataset::Open() {
  // An open dataset is not read again, so its unsaved changes survive a second Open.
  if (opened_) return true;
  KyDataStore* store = GetStore();
  if (!store) Platform::Report(GetName().Bytes() + " belongs to no data source");
  return store && Load(*store);
}

bool KyFeatureDataset::Close() {
  if (!opened_) return true;
  // Without CloseSaved, pending changes are dropped by the lines below.
  if (IsCloseSaved() && HasChanges() && !Save()) {
    Platform::Report(GetName().Bytes() + " stays open, for its changes could not be saved");
    return false;
  }
  features_.RemoveAllFeature();
  const bool whole = whole_;
  ForgetChanges();
  // What was never stored is still new at the next save.
  whole_ = whole;
  opened_ = false;
  ++version_;
  return true;
}

bool KyFeatureDataset::Save() {
  if (!opened_) {
    Platform::Report(GetName().Bytes() + " is closed");
    return false;
  }
  KyDataStore* store = GetStore();
  if (!store) {
    Platform::Report(GetName().Bytes() + " belongs to no data source");
    return false;
  }
  // Comes after the checks above, so a closed dataset or one without a source fails even when it
  // has nothing to save.
  if (!HasChanges()) return true;
  KySaveSet changes;
  changes.tables.push_back(GetChanges());
  // A failed write returns before the notes are cleared, so the next save tries the same changes
  // again.
  if (!store->Write(changes)) return false;
  ForgetChanges();
  return true;
}

bool KyFeatureDataset::SaveAs(const KyString& path) {
  const std::string extension = ExtensionOfUtf8(path.Bytes());
  // The extension alone chooses the kind, whatever its case: ".GPKG" gives a GeoPackage, and every
  // other extension, or none, gives GeoJSON.
  return SaveCopy(path, GetName(), KyFieldTable::SameName(extension, ".gpkg") ? 1 : 0);
}

bool KyFeatureDataset::SaveCopy(const KyString& path, const KyString& table, int kind) {
  if (!opened_) {
    Platform::Report(GetName().Bytes() + " is closed");
    return false;
  }
  const std::unique_ptr<KyDataStore> store = OpenCopyStore(path.Bytes(), kind);
  return store && WriteCopy(*store, table.IsEmpty() ? GetName().Bytes() : table.Bytes());
}

bool KyFeatureDataset::WriteCopy(KyDataStore& store, const std::string& table) {
  for (const KyStoredDataset& stored : store.List()) {
    // Names that differ only in case clash too: a copy named "Roads" is refused beside "roads".
    if (!KyFieldTable::SameName(stored.name, table)) continue;
    Platform::Report("there is a table named " + table + " already");
    return false;
  }
  const bool whole = whole_;
  // Raised just for this call, so that GetChanges lists each feature that is not deleted rather
  // than only the changed ones. It is then put back, and the dataset's own pending changes stay as
  // they were.
  whole_ = true;
  KyTableChanges copy = GetChanges();
  whole_ = whole;
  copy.name = table;
  // These names are columns to drop from the dataset's own storage; the copy's table is new and
  // has none of them.
  copy.droppedFields.clear();
  KySaveSet changes;
  changes.tables.push_back(std::move(copy));
  return store.Write(changes);
}

KyFeature* KyFeatureDataset::CreateFeature() {
  if (!opened_) return nullptr;
  const auto feature = MakeRef<KyFeature>();
  // The caller only borrows the pointer: the reference held by features_ keeps the feature alive
  // once the local one is gone.
  return features_.AddFeature(feature) ? feature.get() : nullptr;
}

bool KyFeatureDataset::GetField(int index, KyFieldAttr& field) const {
  // A closed dataset answers too, since Close keeps the columns. On failure `field` is left
  // untouched.
  if (index < 0 || index >= static_cast<int>(fields_.size())) return false;
  field = fields_[static_cast<size_t>(index)];
  return true;
}

bool KyFeatureDataset::GetField(const std::string& name, KyFieldAttr& field) const {
  const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const KyFieldAttr& each) {
    return KyFieldTable::SameName(each.name, name);
  });
  if (found == fields_.end()) return false;
  field = *found;
  return true;
}

bool KyFeatureDataset::AddField(const KyFieldAttr& field) {
  // Its columns are read again when it opens.
  if (!opened_) {
    Platform::Report(GetName().Bytes() + " is closed");
    return false;
  }
  // "id" is refused even when there is no store to ask for its own columns.
  std::vector<std::string> reserved = {"id"};
  if (KyDataStore* store = GetStore()) {
    for (std::string& column : store->GetReservedColumns(GetName().Bytes())) reserved.push_back(column);
  }
  std::string reason;
  if (!KyFieldTable::CanAdd(fields_, field, reserved, reason)) {
    Platform::Report("cannot add the field to " + GetName().Bytes() + ": " + reason);
    return false;
  }
  fields_.push_back(field);
  // Remembered so that deleting the field before the next save does not ask the store to drop a
  // column it never had.
  addedFields_.insert(field.name);
  fieldsChanged_ = true;
  ++version_;
  return true;
}

bool KyFeatureDataset::DeleteField(int index) {
  if (!opened_ || index < 0 || index >= static_cast<int>(fields_.size())) return false;
  // A copy, because the erase below destroys the entry while the name is still needed for the
  // features.
  const std::string name = fields_[static_cast<size_t>(index)].name;
  fields_.erase(fields_.begin() + index);
  // One that came since the last save is not stored yet, unless one of that name went before it came.
  const bool stored = addedFields_.erase(name) == 0;
  // Take a stored "width" that is deleted, added anew and deleted again: the second delete finds
  // it in addedFields_, so it is listed for dropping just once.
  if (stored) droppedFields_.push_back(name);
  fieldsChanged_ = true;
  ++version_;
  WalkAll(features_, [&](KyFeature& feature) {
    const auto named = [&](const KyField& each) { return KyFieldTable::SameName(each.name.Bytes(), name); };
    // Features without the field are skipped, so that they are not set anew and counted as changed
    // for nothing.
    if (std::none_of(feature.GetFields().begin(), feature.GetFields().end(), named)) return;
    std::vector<KyField> kept = feature.GetFields();
    std::erase_if(kept, named);
    feature.SetFields(std::move(kept));
  });
  return true;
}

bool KyFeatureDataset::DeleteField(const KyString& name) {
  const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const KyFieldAttr& each) {
    return KyFieldTable::SameName(each.name, name.Bytes());
  });
  return found != fields_.end() && DeleteField(static_cast<int>(found - fields_.begin()));
}

KyFeatureArray KyFeatureDataset::Query(const std::string& condition) {
  if (!opened_) return {};
  // Building the table goes over the data, so it is kept between queries and replaced only when
  // version_ has moved since it was made.
  if (!queryTable_ || queryTable_->GetVersion() != version_)
    queryTable_ = std::make_unique<KyQueryTable>(features_, fields_, version_);
  std::string reason;
  const std::optional<std::vector<std::int64_t>> ids = queryTable_->Select(condition, reason);
  // No list at all means the condition was refused; an empty list is a valid query that matched
  // nothing.
  if (!ids) {
    Platform::Report("cannot query " + GetName().Bytes() + ": " + reason);
    return {};
  }
  KyFeatureArray found;
  found.reserve(ids->size());
  for (const std::int64_t id : *ids) {
    if (KyFeature* feature = features_.GetFeatureByID(id)) found.emplace_back(feature);
  }
  return found;
}

KyFeatureArray KyFeatureDataset::GetFeaturesByFieldValue(const KyString& field, const KyString& value,
                                                         bool exactly) const {
  KyFeatureArray found;
  if (!opened_) return found;
  WalkAll(features_, [&](KyFeature& feature) {
    const bool matches =
        std::any_of(feature.GetFields().begin(), feature.GetFields().end(), [&](const KyField& each) {
          if (each.name != field) return false;
          const std::string text = TextOf(each);
          // Inexact, "12" matches 3120, and an empty value matches each feature that has the
          // field, whatever it holds.
          return exactly ? text == value.Bytes() : text.find(value.Bytes()) != std::string::npos;
        });
    if (matches) found.emplace_back(&feature);
  });
  return found;
}

KyTableChanges KyFeatureDataset::GetChanges() const {
  KyTableChanges changes{GetName().Bytes(), features_, fields_, droppedFields_, {}, {}, whole_};
  // A whole write lists the features that are not deleted and leaves `removed` empty; the notes in
  // changed_ and removed_ are ignored.
  if (whole_) {
    WalkAll(features_, [&](KyFeature& feature) {
      if (!feature.IsDeleted()) changes.written.push_back(&feature);
    });
    return changes;
  }
  // May hold ids that were never stored, since a feature added and removed between two saves is
  // noted here as well. If a removed feature comes back and changes, its id can stand in both
  // lists.
  changes.removed.assign(removed_.begin(), removed_.end());
  for (const std::int64_t id : changed_) {
    const KyFeature* feature = features_.GetFeatureByID(id);
    if (!feature) continue;
    if (!feature->IsDeleted()) {
      changes.written.push_back(feature);
    } else if (!removed_.contains(id)) {
      // A feature marked deleted is still found in features_, yet to the storage it is a removal.
      // The test above keeps its id from being listed twice.
      changes.removed.push_back(id);
    }
  }
  return changes;
}

// Clears whole_ too, so a caller that must keep the dataset new has to restore it, as Close does.
void KyFeatureDataset::ForgetChanges() {
  changed_.clear();
  removed_.clear();
  droppedFields_.clear();
  addedFields_.clear();
  fieldsChanged_ = false;
  whole_ = false;
}

KyDataStore* KyFeatureDataset::GetStore() const {
  KyDataSource* source = GetDataSource();
  return source ? &source->GetStore() : nullptr;
}

// A dataset that is written whole at its next save need not note which features changed.
void KyFeatureDataset::Watcher::OnFeatureChanged(KyFeature& feature) {
  if (!dataset_.whole_) dataset_.changed_.insert(feature.GetID());
  // Raised even when whole_ is set, because the query table goes stale whatever the next save will
  // write.
  ++dataset_.version_;
}

void KyFeatureDataset::Watcher::OnFeatureRemoved(KyFeature& feature) {
  if (!dataset_.whole_) {
    // A removed feature can no longer be written, so its id moves from one set to the other.
    dataset_.changed_.erase(feature.GetID());
    dataset_.removed_.insert(feature.GetID());
  }
  ++dataset_.version_;
}

}  // namespace KyC
