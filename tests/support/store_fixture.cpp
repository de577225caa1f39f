/*
 * Lets the same store tests run on a GeoPackage file or on the PostgreSQL server. WriteNew parses
 * GeoJSON into `features` and writes them as a whole table, and Reread opens the store afresh and
 * turns the table back into GeoJSON. Features makes such texts comparable without regard to order
 * or ids.
 */
#include "tests/support/store_fixture.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>

#include "engine/feature/geojson/geojson.h"
#include "tests/support/postgres_server.h"

namespace {

// Each test's table on the one server is new.
std::string NewTableName() {
  static int count = 0;
  // Process 4242 gets places_4242_1, then places_4242_2.
  return "places_" + std::to_string(getpid()) + "_" + std::to_string(++count);
}

}  // namespace

StoreFixture::StoreFixture(StoreKind kind_)
    : kind(kind_),
      path(testing::TempDir() + "orvane_store_" + std::to_string(getpid()) + ".gpkg"),
      table(kind == StoreKind::kGeoPackage ? "places" : NewTableName()) {}

// Removing a file that doesn't exist is no error, so this also suits the server.
void StoreFixture::TearDown() { std::filesystem::remove(path); }

std::unique_ptr<KyC::KyDataStore> StoreFixture::OpenStore(bool create) {
  if (kind == StoreKind::kGeoPackage) return KyC::OpenGeoPackageStore(path, create);
  PostgresServer* server = PostgresServer::Get();
  return server ? KyC::OpenServerStore(server->GetLogin(), create) : nullptr;
}

void StoreFixture::WriteNew(const std::string& geojson) {
  ASSERT_TRUE(KyC::ReadGeoJson(geojson, "sample", features));
  // A GeoPackage that is already there is opened, not created again. A failed ASSERT leaves only
  // this method, and the calling test goes on.
  auto store = OpenStore(kind == StoreKind::kPostgres || !std::filesystem::exists(path));
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Write({.tables = {Whole()}}));
}

KyC::KyTableChanges StoreFixture::Whole() {
  return {.name = table, .features = features, .fields = fields, .whole = true};
}

std::string StoreFixture::Reread(std::vector<KyC::KyFieldAttr>* readFields) {
  auto store = OpenStore();
  KyC::KyFeatureStore read;
  std::vector<KyC::KyFieldAttr> columns;
  // An empty answer means that the open or the load failed, and `readFields` is then left as it
  // was.
  if (!store || !store->Load(table, read, columns)) return "";
  if (readFields) *readFields = columns;
  return KyC::WriteGeoJson(read);
}

std::multiset<std::string> Features(const std::string& geojson) {
  // A multiset ignores the order of features but still counts duplicates.
  std::multiset<std::string> written;
  nlohmann::json collection = nlohmann::json::parse(geojson, nullptr, false);
  for (nlohmann::json& feature : collection["features"]) {
    feature.erase("id");
    written.insert(feature.dump());
  }
  return written;
}
