// What every store that keeps tables must do, on a GeoPackage and on a database server alike.

#include <filesystem>

#include "engine/common/file.h"
#include "engine/data/stores/server_store.h"
#include "engine/feature/geojson/geojson.h"
#include "tests/support/failing_database.h"
#include "tests/support/postgres_server.h"
#include "tests/support/sqlite_fault_vfs.h"
#include "tests/support/store_fixture.h"
#include "tests/support/stored_table.h"

namespace KyC {
namespace {

// The fixture opens the kind of store that the parameter names, so each TEST_P below runs once per
// kind.
class Stores : public StoreFixture, public testing::WithParamInterface<StoreKind> {
 protected:
  Stores() : StoreFixture(GetParam()) {}
};

// The seeds are found from where this source file lay at compile time, in the folder the fuzzer's
// GeoJSON samples are in.
std::string Sample(const char* name) {
  return KyFile::Read(
             (std::filesystem::path(__FILE__).parent_path() / "../fuzz/seeds/geojson" / name).string())
      .value();
}

TEST_P(Stores, FeaturesComeBackWhole) {
  // Properties without a column of their own, and members that GeoJSON does not know, are kept too.
  const std::string mixed = R"({"type":"FeatureCollection","features":[
{"type":"Feature","id":4,"properties":{"name":"Zürich","big":18446744073709551615,"yes":true,"none":null,
"list":[{"b":1}]},"geometry":{"type":"MultiPoint","coordinates":[[1.0,2.0,3.0]]},"title":"foreign"}]})";
  // These four fields stay set for all three samples, so mixed is written with columns for which
  // it has no values. The "name" in typed is the reverse case, a property without a field.
  fields = {{"depth", 0, 2}, {"kind", 12, 3}, {"valve", 0, 4}, {"count", 0, 1}};
  const std::string typed = R"({"type":"FeatureCollection","features":[
{"type":"Feature","id":1,"properties":{"name":"a","depth":1.5,"kind":"it's; \"}","valve":true,"count":-3},
"geometry":{"type":"Polygon","coordinates":[[[0.0,0.0],[4.0,0.0],[0.0,4.0],[0.0,0.0]]]}}]})";
  for (const std::string& sample : {Sample("own.geojson"), mixed, typed}) {
    std::filesystem::remove(path);
    // Removing the file clears the way for a GeoPackage only. On a server the longer table name
    // does it, since a table that is there already is not written over.
    table += "x";
    features.RemoveAllFeature();
    WriteNew(sample);
    // What was read back is compared with what the features in memory write, not with the sample's
    // own text, so spacing and order in the sample do not matter.
    EXPECT_EQ(Features(Reread()), Features(WriteGeoJson(features))) << sample;
  }
}

TEST_P(Stores, EditsComeBackAndNothingElseChanges) {
  fields = {{"depth", 0, 2}, {"kind", 12, 3}};
  WriteNew(R"({"type":"FeatureCollection","features":[
{"type":"Feature","id":1,"properties":{"name":"one","depth":1.5,"kind":"a"},"geometry":{"type":"Point","coordinates":[1.0,2.0]}},
{"type":"Feature","id":2,"properties":{"name":"two","depth":2.5,"kind":"b"},"geometry":null},
{"type":"Feature","id":3,"properties":{"name":"three","depth":3.5,"kind":"c"},"geometry":null}]})");
  StoredTable stored(OpenStore(), table);
  ASSERT_TRUE(stored.loaded);
  // A reference into stored.features. Its address goes into .written below, so the feature must
  // stay in the store until Write returns.
  KyFeature& first = *stored.features.GetFeatureByID(1);
  first.SetName("first");
  first.SetFields({{"kind", std::string("x")}, {"count", std::int64_t{7}}});
  auto added = MakeRef<KyFeature>();
  added->SetDescription("new");
  stored.features.AddFeature(added);
  // The fields as they shall be afterwards: kind stays, count is new, and depth is missing here
  // and named in droppedFields as well.
  const std::vector<KyFieldAttr> changed = {{"kind", 12, 3}, {"count", 0, 1}};
  // Feature 2 is neither in .written nor in .removed. The "kind":"b" looked for below is its
  // value, and shows that a row which is not mentioned keeps its content while the columns around
  // it change.
  ASSERT_TRUE(stored.store->Write({.tables = {{.name = table,
                                               .features = stored.features,
                                               .fields = changed,
                                               .droppedFields = {"depth"},
                                               .written = {&first, added.get()},
                                               .removed = {3}}}}));
  std::vector<KyFieldAttr> reread;
  const std::string text = Reread(&reread);
  for (const char* kept : {R"("name":"first")", R"("count":7)", R"("description":"new")", R"("kind":"b")"})
    EXPECT_NE(text.find(kept), std::string::npos) << kept << " in " << text;
  // The word depth must be gone from the whole text, also from feature 2, which was not written
  // again.
  for (const char* gone : {"three", "depth"}) EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  // An assertion, because the next line reads the second element.
  ASSERT_EQ(reread.size(), 2);
  EXPECT_EQ(reread[1].name, "count");
  // A table that is there already is not written over.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(stored.store->Write({.tables = {Whole()}}));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Reread(), text);
}

// Every step that writes fails in turn: on a file each write, sync, truncation and deletion, on a server each
// statement and the commit. The store then holds what it held, and the same save succeeds afterwards.
TEST_P(Stores, ASaveThatFailsAnywhereLeavesTheStoreAsItWas) {
  fields = {{"depth", 0, 2}};
  WriteNew(R"({"type":"FeatureCollection","features":[
{"type":"Feature","id":1,"properties":{"name":"one","depth":1.5},"geometry":{"type":"Point","coordinates":[1.0,2.0]}},
{"type":"Feature","id":2,"properties":{"name":"two","depth":2.5},"geometry":null}]})");
  const std::string before = Reread();
  // Declared before the stores, so it is destroyed after them: a store must not outlive the file
  // layer it writes through. It is also in place before OpenStore runs.
  std::optional<SqliteFaultVfs> files;
  FailingDatabase* connection = nullptr;
  std::unique_ptr<KyDataStore> store;
  if (kind == StoreKind::kGeoPackage) {
    files.emplace();
    store = OpenStore();
  } else {
    std::string error;
    const KyServerLogin login = PostgresServer::Get()->GetLogin();
    auto failing = std::make_unique<FailingDatabase>(Platform::ConnectDatabase(
        {login.driver, login.server, login.database, login.user, login.password}, error));
    // The pointer is taken before the move. The store then owns the connection, so connection is
    // valid as long as the store is, which stored keeps until the test ends.
    connection = failing.get();
    store = OpenServerStore(std::move(failing), "the tests' server", false);
  }
  const auto failAt = [&](int n) { files ? files->FailAt(n) : connection->FailAt(n); };
  StoredTable stored(std::move(store), table);
  ASSERT_TRUE(stored.loaded);
  KyFeatureStore& read = stored.features;
  read.GetFeatureByID(2)->SetName("changed");
  auto added = MakeRef<KyFeature>();
  read.AddFeature(added);
  const std::vector<KyFieldAttr> more = {{"depth", 0, 2}, {"note", 0, 3}};
  // One set of changes serves every attempt. A failed Write must therefore leave the features in
  // memory fit to be saved again, as well as the store unchanged.
  const KyTableChanges changes{.name = table,
                               .features = read,
                               .fields = more,
                               .written = {read.GetFeatureByID(2), added.get()},
                               .removed = {1}};
  testing::internal::CaptureStderr();
  int failing = 1;
  // In round n the n-th step fails, and the first save that succeeds ends the loop. If a save took
  // 7 steps, rounds 1 to 7 would fail and round 8 would succeed, with failing at 8. The bound of
  // 100 ends the test for a store that cannot recover.
  for (; failing < 100; ++failing) {
    failAt(failing);
    if (stored.store->Write({.tables = {changes}})) break;
    // Steps count from 1, so 0 plans no failure while the store is read again.
    failAt(0);
    EXPECT_EQ(Reread(), before) << "failing step " << failing;
  }
  testing::internal::GetCapturedStderr();
  // At least three rounds must have failed, or the faults did not reach the steps that write.
  EXPECT_GT(failing, 3);
  const std::string after = Reread();
  EXPECT_NE(after.find("changed"), std::string::npos);
  EXPECT_EQ(after.find("\"one\""), std::string::npos);
}

// With an empty prefix the names read Stores.FeaturesComeBackWhole/GeoPackage.
INSTANTIATE_TEST_SUITE_P(, Stores, testing::Values(StoreKind::kGeoPackage, StoreKind::kPostgres),
                         [](const testing::TestParamInfo<StoreKind>& kind) {
                           return kind.param == StoreKind::kGeoPackage ? "GeoPackage" : "Postgres";
                         });

}  // namespace
}  // namespace KyC
