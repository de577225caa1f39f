// A GeoPackage holds what other programs put there: its tables, triggers and values. The input is SQL that
// fills a new file. Every dataset in it must be read without fault, and one that is read must be written to
// another file and come back from it the same.

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/data/store.h"
#include "engine/feature/geojson/geojson.h"
#include "platform/system.h"

namespace {

const std::string kFolder =
    std::filesystem::temp_directory_path().string() + "/orvane_fuzz_gpkg_" + std::to_string(getpid()) + "_";

// The SQL runs on a connection of its own, for a bounded number of steps.
void Fill(const std::string& path, const std::string& sql) {
  sqlite3* connection = nullptr;
  if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    int steps = 0;
    sqlite3_progress_handler(
        connection, 100, [](void* count) -> int { return ++*static_cast<int*>(count) > 1000; }, &steps);
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, 1 << 20);
    sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_close_v2(connection);
}

std::string Read(KyC::KyDataStore& store, const std::string& name, std::vector<KyC::KyFieldAttr>& fields) {
  KyC::KyFeatureStore features;
  return store.Load(name, features, fields) ? KyC::WriteGeoJson(features) : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string first = kFolder + "first.gpkg";
  const std::string second = kFolder + "second.gpkg";
  std::filesystem::remove(first);
  std::filesystem::remove(second);
  if (!KyC::OpenGeoPackageStore(first, true)) std::abort();
  Fill(first, std::string(data, size));

  auto store = KyC::OpenGeoPackageStore(first, false);
  if (!store) return 0;
  for (const KyC::KyStoredDataset& dataset : store->List()) {
    KyC::KyFeatureStore features;
    std::vector<KyC::KyFieldAttr> fields;
    if (!store->Load(dataset.name, features, fields)) continue;
    const std::string read = KyC::WriteGeoJson(features);
    std::filesystem::remove(second);
    auto copy = KyC::OpenGeoPackageStore(second, true);
    if (!copy->Write(
            {.tables = {{.name = dataset.name, .features = features, .fields = fields, .whole = true}}}))
      continue;
    std::vector<KyC::KyFieldAttr> copiedFields;
    const std::string copied = Read(*copy, dataset.name, copiedFields);
    if (copied != read) {
      std::printf("%s\nbecame\n%s\n", read.c_str(), copied.c_str());
      std::fflush(stdout);
      std::abort();
    }
  }
  return 0;
}
