/*
 * Opens, finds and closes data sources by way of a few private methods. The opening calls end in
 * Connect, which names the source, looks for one already open, opens a store, loads the datasets
 * and only then adds the source to the list. Closing by index, name, alias or caption ends in
 * Remove, which can be refused by a dataset that does not close, or in Delete, which cannot.
 * Sources are held by unique_ptr, so a pointer handed out stays good while the list grows and
 * until its source is erased.
 */
#include "engine/data/data_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/common/file.h"
#include "engine/data/field_table.h"
#include "engine/data/from_the_end.h"
#include "platform/system.h"

namespace KyC {
namespace {

using Kind = KyDataSource::Kind;

bool IsFileKind(Kind kind) { return kind == Kind::kGeoJson || kind == Kind::kGeoPackage; }

// Two spellings of one path are one file.
std::string SameFileKey(const std::string& path) {
  // In a working directory /maps, both "roads.gpkg" and "old/../roads.gpkg" become
  // "/maps/roads.gpkg". The work is done on the text alone: the file need not exist, and links are
  // not followed. If no absolute path can be had, the given one is normalized as it is.
  const std::filesystem::path given = PathOfUtf8(path);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(given, error);
  return Utf8OfPath((error ? given : absolute).lexically_normal());
}

// Whatever does not end in .gpkg counts as GeoJSON, a path without an extension included.
Kind FileKind(const KyString& path) {
  const std::string extension = ExtensionOfUtf8(path.Bytes());
  return KyFieldTable::SameName(extension, ".gpkg") ? Kind::kGeoPackage : Kind::kGeoJson;
}

// How a source is known: its name, and its alias and caption unless a script gives others.
struct Titles {
  KyString name;
  KyString alias;
  KyString caption;
};

// For "/maps/roads.gpkg" the name is the whole path, the alias "roads" and the caption
// "roads.gpkg". Driver D, server S and database B give the name "D:S/B", with "B" as alias and
// caption. As the user is left out, a second login to the same database gets the same name and so
// finds the source that is open.
Titles TitlesOf(const KyDataManager::Connection& connection, Kind kind) {
  if (IsFileKind(kind)) {
    const std::filesystem::path file = PathOfUtf8(connection.server.Bytes());
    return {connection.server, Utf8OfPath(file.stem()), Utf8OfPath(file.filename())};
  }
  // Nothing of the login is in the name.
  return {connection.driver + ":" + connection.server + "/" + connection.database, connection.database,
          connection.database};
}

// For a database, `path` holds the server. Both database kinds open through the same call, and
// Connect has turned other kinds away before this point.
std::unique_ptr<KyDataStore> OpenStore(const KyDataManager::Connection& connection, Kind kind, bool create) {
  const std::string& path = connection.server.Bytes();
  if (kind == Kind::kGeoJson) return OpenGeoJsonStore(path, create);
  if (kind == Kind::kGeoPackage) return OpenGeoPackageStore(path, create);
  // The password goes no further than the connecting call.
  const KyServerLogin login{connection.driver.Bytes(), path, connection.database.Bytes(),
                            connection.user.Bytes(), connection.password.Bytes()};
  return OpenServerStore(login, create);
}

}  // namespace

KyDataSource* KyDataManager::OpenFileDataSource(const KyString& path) {
  // The strings not named here stay empty, so the alias falls back to the one from TitlesOf.
  return Connect({.server = path}, static_cast<int>(FileKind(path)), false);
}

KyDataSource* KyDataManager::OpenDataSource(const Connection& connection, int kind) {
  return Connect(connection, kind, false);
}

KyDataSource* KyDataManager::CreateDataSource(const Connection& connection, int kind) {
  return Connect(connection, kind, true);
}

KyDataset* KyDataManager::AddFileDataset(const KyString& path) {
  KyDataSource* source = OpenFileDataSource(path);
  if (source && source->GetDatasetCount() == 0) Platform::Report(path.Bytes() + " holds no dataset");
  // An empty source stays open: index 0 is out of range there, and GetDatasetAt answers null.
  return source ? source->GetDatasetAt(0) : nullptr;
}

KyDataSource* KyDataManager::Connect(const Connection& connection, int number, bool create) {
  // A script may give any number, and the cast accepts it, so the check follows: 2, for one, is no
  // kind.
  const auto kind = static_cast<Kind>(number);
  if (!IsFileKind(kind) && kind != Kind::kOdbc && kind != Kind::kSqlServer) {
    Platform::Report("there is no data source of kind " + std::to_string(number));
    return nullptr;
  }
  const Titles titles = TitlesOf(connection, kind);
  // The search comes before the store is opened, so that data already open here never gets a
  // second store. A source found this way keeps its alias, even if the connection gives another.
  if (KyDataSource* open = FindOpen(kind, titles.name)) {
    // A second source over the same data would save over the first one's changes.
    if (!create) return open;
    Platform::Report(titles.name.Bytes() + " is open already");
    return nullptr;
  }
  std::unique_ptr<KyDataStore> store = OpenStore(connection, kind, create);
  if (!store) return nullptr;
  auto source = std::make_unique<KyDataSource>(kind, titles.name, std::move(store));
  source->SetAlias(connection.alias.IsEmpty() ? titles.alias : connection.alias);
  source->SetCaption(titles.caption);
  // The source joins the list only once it has loaded. On failure it is destroyed here along with
  // its store, and the list is as it was.
  if (!source->LoadDatasets()) return nullptr;
  sources_.push_back(std::move(source));
  return sources_.back().get();
}

KyDataSource* KyDataManager::FindOpen(Kind kind, const KyString& name) const {
  const auto same = [&](const std::unique_ptr<KyDataSource>& source) {
    // Only file against database matters, not the exact kind: a path open as GeoJSON is also found
    // when asked for as a GeoPackage, and an ODBC source when asked for as SQL Server. Files
    // compare by normalized path, databases by their exact name.
    if (IsFileKind(kind) != IsFileKind(source->GetKind())) return false;
    return IsFileKind(kind) ? SameFileKey(source->GetName().Bytes()) == SameFileKey(name.Bytes())
                            : source->GetName() == name;
  };
  const auto found = std::find_if(sources_.begin(), sources_.end(), same);
  return found == sources_.end() ? nullptr : found->get();
}

KyDataSource* KyDataManager::GetDataSourceAt(int index) const {
  const bool inRange = index >= 0 && index < GetDataSourceCount();
  return inRange ? sources_[static_cast<size_t>(index)].get() : nullptr;
}

// Compares the name as it was given, unlike FindOpen, so another spelling of an open file's path
// finds nothing here.
KyDataSource* KyDataManager::GetDataSourceByName(const KyString& name) const {
  const auto found = std::find_if(sources_.begin(), sources_.end(),
                                  [&](const auto& source) { return source->GetName() == name; });
  return found == sources_.end() ? nullptr : found->get();
}

// Aliases need not be unique: /a/roads.gpkg and /b/roads.gpkg are both "roads". The source opened
// first is the answer, whereas removing by alias takes both.
KyDataSource* KyDataManager::GetDataSourceByAlias(const KyString& alias) const {
  const auto found = std::find_if(sources_.begin(), sources_.end(),
                                  [&](const auto& source) { return source->GetAlias() == alias; });
  return found == sources_.end() ? nullptr : found->get();
}

KyDataSource* KyDataManager::GetDataSourceByCaption(const std::string& caption) const {
  const auto found = std::find_if(sources_.begin(), sources_.end(), [&](const auto& source) {
    return source->GetCaption().Bytes() == caption;
  });
  return found == sources_.end() ? nullptr : found->get();
}

template <class Wanted>
void KyDataManager::ForEachFromTheEnd(const Wanted& wanted, void (KyDataManager::*action)(int)) {
  // Erasing shifts the sources behind the erased one, so the actions need the highest index first.
  // The qualified name is needed because this method hides the free function.
  KyC::ForEachFromTheEnd(sources_, wanted, [&](int index) { (this->*action)(index); });
}

void KyDataManager::Remove(int index) {
  KyDataSource* source = GetDataSourceAt(index);
  if (!source) return;
  source->RemoveAllDatasets();
  // Datasets that closed are gone by now, and those that refused remain. With three datasets of
  // which one cannot be saved, the source stays open with that one alone.
  if (source->GetDatasetCount() > 0) {
    Platform::Report(source->GetName().Bytes() + " stays open, for some of its datasets could not be saved");
    return;
  }
  sources_.erase(sources_.begin() + index);
}

void KyDataManager::Delete(int index) {
  // No dataset is asked to close, so none can hold the source open. Nor is a table dropped, which
  // sets this apart from the deleting methods of KyDataSource.
  if (GetDataSourceAt(index)) sources_.erase(sources_.begin() + index);
}

void KyDataManager::RemoveDataSourceAt(int index) { Remove(index); }

void KyDataManager::RemoveDataSourceByName(const KyString& name) {
  ForEachFromTheEnd([&](const KyDataSource& source) { return source.GetName() == name; },
                    &KyDataManager::Remove);
}

void KyDataManager::RemoveDataSourceByAlias(const KyString& alias) {
  ForEachFromTheEnd([&](const KyDataSource& source) { return source.GetAlias() == alias; },
                    &KyDataManager::Remove);
}

void KyDataManager::RemoveDataSourceByCaption(const KyString& caption) {
  ForEachFromTheEnd([&](const KyDataSource& source) { return source.GetCaption() == caption; },
                    &KyDataManager::Remove);
}

void KyDataManager::RemoveAllDataSources() {
  // Sources that refuse stay in the list, so it may not be empty afterwards.
  ForEachFromTheEnd([](const KyDataSource&) { return true; }, &KyDataManager::Remove);
}

void KyDataManager::DeleteDataSourceAt(int index) { Delete(index); }

void KyDataManager::DeleteDataSourceByName(const KyString& name) {
  ForEachFromTheEnd([&](const KyDataSource& source) { return source.GetName() == name; },
                    &KyDataManager::Delete);
}

void KyDataManager::DeleteDataSourceByAlias(const KyString& alias) {
  ForEachFromTheEnd([&](const KyDataSource& source) { return source.GetAlias() == alias; },
                    &KyDataManager::Delete);
}

void KyDataManager::DeleteDataSourceByCaption(const KyString& caption) {
  ForEachFromTheEnd([&](const KyDataSource& source) { return source.GetCaption() == caption; },
                    &KyDataManager::Delete);
}

void KyDataManager::DeleteAllDataSources() {
  ForEachFromTheEnd([](const KyDataSource&) { return true; }, &KyDataManager::Delete);
}

}  // namespace KyC
