// GeoPackage files: what is written comes back as it went, a save changes only what it must, and a save that
// fails leaves the file as it was.

#include <filesystem>

#include "engine/common/file.h"
#include "engine/data/gpkg/binary_geometry.h"
#include "engine/data/sqlite/statement.h"
#include "engine/data/store.h"
#include "engine/feature/geojson/geojson.h"
#include "tests/support/store_fixture.h"
#include "tests/support/stored_table.h"

namespace KyC {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two digits at a time; an odd digit at the end is ignored, and std::stoi throws on a pair
// that doesn't start with a hex digit.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Drops the reference system's number and lets a refusal pass through to the test.
KyJson ReadBack(const Bytes& bytes) {
  std::int32_t srsId = 0;
  return Gpkg::ReadBinaryGeometry(bytes, srsId);
}

TEST(GeoPackageGeometry, EachKindComesBackAsItWent) {
  // The checks after the loop pick the empty point and the polygon by position, 2 and 4, so new
  // kinds belong at the end.
  const char* geometries[] = {
      R"({"type":"Point","coordinates":[1.5,-2.0]})",
      R"({"type":"Point","coordinates":[1.5,-2.0,30.0]})",
      R"({"type":"Point","coordinates":[]})",
      R"({"type":"LineString","coordinates":[[0.0,0.0],[1.0,1.0]]})",
      R"({"type":"Polygon","coordinates":[[[0.0,0.0],[4.0,0.0],[0.0,4.0],[0.0,0.0]],[[1.0,1.0],[2.0,1.0],[1.0,2.0],[1.0,1.0]]]})",
      R"({"type":"MultiPoint","coordinates":[[1.0,2.0,3.0],[4.0,5.0,6.0]]})",
      R"({"type":"MultiLineString","coordinates":[[[1.0,2.0],[3.0,4.0]],[]]})",
      R"({"type":"MultiPolygon","coordinates":[[[[0.0,0.0],[1.0,0.0],[0.0,1.0],[0.0,0.0]]]]})",
      R"({"type":"GeometryCollection","geometries":[{"type":"Point","coordinates":[1.0,2.0]},{"type":"GeometryCollection","geometries":[]}]})",
  };
  for (const char* text : geometries) {
    const KyJson geometry = KyJson::parse(text);
    EXPECT_EQ(ReadBack(Gpkg::WriteBinaryGeometry(geometry)), geometry) << text;
  }
  const auto envelope = Gpkg::ReadEnvelope(Gpkg::WriteBinaryGeometry(KyJson::parse(geometries[4])));
  // Stops here if there is no envelope, since the next lines look into it.
  ASSERT_TRUE(envelope && !envelope->empty);
  EXPECT_EQ((std::array{envelope->box.left, envelope->box.bottom, envelope->box.right, envelope->box.top}),
            (std::array{0.0, 0.0, 4.0, 4.0}));
  // An empty geometry does have an envelope, marked as empty. No envelope at all is the answer for
  // bytes that can't be read.
  EXPECT_TRUE(Gpkg::ReadEnvelope(Gpkg::WriteBinaryGeometry(KyJson::parse(geometries[2])))->empty);
}

// A header without a box, in either byte order, then the well-known binary.
const std::string kLittleHeader = "47500001E6100000";
// Differs from the little one in a flag and in the order of its last four bytes.
const std::string kBigHeader = "47500000000010E6";

TEST(GeoPackageGeometry, OtherWritersFormsAreRead) {
  // Checked in the reading direction only: several byte forms lead to the same JSON, so writing it
  // again need not give these bytes back.
  const std::pair<std::string, const char*> cases[] = {
      // Big-endian throughout.
      {kBigHeader + "00000000013FF00000000000004000000000000000",
       R"({"type":"Point","coordinates":[1.0,2.0]})"},
      // Heights by the old high bit.
      {kLittleHeader + "0101000080000000000000F03F00000000000000400000000000000840",
       R"({"type":"Point","coordinates":[1.0,2.0,3.0]})"},
      // Measures are dropped, heights kept.
      {kLittleHeader + "01B90B0000000000000000F03F000000000000004000000000000008400000000000001040",
       R"({"type":"Point","coordinates":[1.0,2.0,3.0]})"},
      {kLittleHeader + "01D1070000000000000000F03F00000000000000400000000000001040",
       R"({"type":"Point","coordinates":[1.0,2.0]})"},
  };
  for (const auto& [hex, expected] : cases) EXPECT_EQ(ReadBack(FromHex(hex)), KyJson::parse(expected)) << hex;
}

TEST(GeoPackageGeometry, WhatIsNotOneWholeGeometryIsRefused) {
  // Whole and valid by itself, so where a case puts it behind a header or wrapper, only what
  // surrounds it can be the cause of the refusal.
  const std::string point = "0101000000000000000000F03F0000000000000040";
  std::string nested = kLittleHeader;
  // Wraps the point forty deep. A wrapper has no closing bytes, so prefixes are enough, and what
  // gets refused is the depth.
  for (int i = 0; i < 40; ++i) nested += "010700000001000000";
  const std::string cases[] = {
      kLittleHeader + point.substr(0, 30),             // ends early
      kLittleHeader + point + "00",                    // more follows
      kLittleHeader + "0104000000FFFFFFFF",            // more points than bytes
      kLittleHeader + "0108000000",                    // a circular string
      "47500003E6100000" + point,                      // a box that is missing
      "47500101E6100000" + point,                      // another version
      "47500021E6100000" + point,                      // an extended kind
      kLittleHeader + "0104000000010000000102000000",  // a multi point of lines
      nested + point,
  };
  for (const std::string& hex : cases) {
    EXPECT_THROW(ReadBack(FromHex(hex)), GeoJson::Refusal) << hex;
    // The same bytes must fail in both readers, but in different ways: reading the geometry
    // throws, while reading the envelope answers nothing and needs a check by its caller.
    EXPECT_FALSE(Gpkg::ReadEnvelope(FromHex(hex)).has_value()) << hex;
  }
}

// Exec and Sql open the file directly and go round the store, so the tests can prepare content
// that the store doesn't write and see what it really left in the tables.
class GeoPackage : public StoreFixture {
 protected:
  GeoPackage() : StoreFixture(StoreKind::kGeoPackage) {}

  // Runs statements that answer no rows, and answers the error.
  std::string Exec(const std::string& sql) {
    std::string error;
    auto database = KySqliteDatabase::Open(path, false, error);
    return database->Execute(sql) ? "" : database->GetError();
  }

  // Columns are joined with "|" and each row ends with ";". A null reads as empty text, and a
  // query without rows answers an empty string.
  std::string Sql(const std::string& sql) {
    std::string error;
    auto database = KySqliteDatabase::Open(path, false, error);
    KySqliteStatement statement(*database, sql);
    std::string answer;
    while (statement.Step()) {
      for (int i = 0; i < statement.GetColumnCount(); ++i) answer += (i ? "|" : "") + statement.GetText(i);
      answer += ";";
    }
    // Step ends the loop both after the last row and on an error, so only the statement's own
    // state tells the two apart.
    return statement ? answer : "error: " + database->GetError();
  }
};

const std::string kPlaces = R"({"type":"FeatureCollection","features":[
{"type":"Feature","id":1,"properties":{"name":"one","depth":1.5,"kind":"main","valve":true},"geometry":{"type":"Point","coordinates":[1.0,2.0]}},
{"type":"Feature","id":2,"properties":{"name":"two","depth":2.5,"kind":"side","valve":false},"geometry":{"type":"LineString","coordinates":[[1.0,2.0],[3.0,4.0]]}},
{"type":"Feature","id":3,"properties":{"name":"three","depth":3.5,"kind":"side","valve":null},"geometry":null}
]})";

TEST_F(GeoPackage, ASaveChangesOnlyWhatChanged) {
  fields = {{"depth", 0, 2}, {"kind", 12, 3}, {"valve", 0, 4}};
  WriteNew(kPlaces);
  // A column and, below, a table that the store knows nothing about: a save that rebuilt the table
  // or the file would lose them.
  ASSERT_EQ(Exec("ALTER TABLE places ADD COLUMN photo BLOB"), "");
  ASSERT_EQ(Exec("UPDATE places SET photo = x'00ff' WHERE fid IN (1, 2)"), "");
  ASSERT_EQ(Exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('kept')"), "");

  // Opened only after the statements above, so that it meets the table with its extra column.
  StoredTable stored(OpenGeoPackageStore(path, false), "places");
  ASSERT_TRUE(stored.loaded);
  // The photo column is not offered as a field, yet it must survive the save.
  EXPECT_EQ(stored.fields.size(), 3);
  KyFeatureStore& read = stored.features;
  KyFeature& first = *read.GetFeatureByID(1);
  first.SetName("first");
  // Quotes, a semicolon and a brace must come back as plain text. The depth given here belongs to
  // a field that the same save drops.
  first.SetFields({{"depth", 9.0}, {"kind", std::string("it's; \"quoted\" }")}, {"valve", false}});
  auto added = MakeRef<KyFeature>();
  added->SetName("four");
  read.AddFeature(added);
  // Compared with the stored fields, depth is gone and count is new.
  std::vector<KyFieldAttr> changed = {{"kind", 12, 3}, {"valve", 0, 4}, {"count", 0, 1}};
  // Feature 2 is neither written nor removed, so its row must stay as it is while the columns
  // around it change.
  KyTableChanges changes{.name = "places",
                         .features = read,
                         .fields = changed,
                         .droppedFields = {"depth"},
                         .written = {&first, added.get()},
                         .removed = {3}};
  ASSERT_TRUE(stored.store->Write({.tables = {changes}}));

  // Row 1 has its new values and its old photo, row 3 is gone, and the added feature got the next
  // number, 4, with nulls in everything but its name.
  EXPECT_EQ(Sql("SELECT fid, name, kind, valve, count, hex(photo) FROM places ORDER BY fid"),
            "1|first|it's; \"quoted\" }|0||00FF;2|two|side|0||00FF;4|four||||;");
  EXPECT_EQ(Sql("SELECT text FROM notes"), "kept;");
  // The box still covers the point at (1, 2) and the line to (3, 4), although only one of the two
  // was written again.
  EXPECT_EQ(Sql("SELECT min_x, max_y FROM gpkg_contents WHERE table_name = 'places'"), "1.0|4.0;");
  std::vector<KyFieldAttr> reread;
  Reread(&reread);
  EXPECT_EQ(reread.size(), 3);
  // The new field comes after those that were kept.
  EXPECT_EQ(reread[2].name, "count");
}

TEST_F(GeoPackage, NamesCannotChangeWhatTheStatementsDo) {
  // The double quote would end a quoted name, and the rest would then run as a statement of its
  // own. The field's name below tries the same, and its value tries it with a single quote.
  const std::string name = R"(a"; DROP TABLE gpkg_contents; --')";
  fields = {{R"(b"; DROP TABLE x; }')", 0, 3}};
  table = name;
  // The backslashes are JSON escapes, so the property's name equals that of the field declared
  // above.
  WriteNew(R"({"type":"Feature","properties":{"b\"; DROP TABLE x; }'":"v'); --"},"geometry":null})");
  EXPECT_NE(Reread().find(R"("v'); --")"), std::string::npos);
  // One row shows both that the table is still there and that the oddly named dataset was entered
  // in it.
  EXPECT_EQ(Sql("SELECT count(*) FROM gpkg_contents"), "1;");
}

TEST_F(GeoPackage, WhatCannotBeReadIsRefusedWithAReason) {
  WriteNew(kPlaces);
  // The reasons go to the error stream, so capturing has to start before the first refusal and is
  // read once after the last.
  testing::internal::CaptureStderr();
  // With true a new file is asked for, and an existing one must not be overwritten.
  EXPECT_EQ(OpenGeoPackageStore(path, true), nullptr);
  // Moves the dataset to another reference system in both tables that name one for it.
  ASSERT_EQ(Exec("INSERT INTO gpkg_spatial_ref_sys VALUES ('Mercator', 3857, 'EPSG', 3857, 'x', '');"
                 "UPDATE gpkg_geometry_columns SET srs_id = 3857; UPDATE gpkg_contents SET srs_id = 3857"),
            "");
  // The file itself still opens; only the dataset is refused, being neither listed nor loaded.
  auto store = OpenGeoPackageStore(path, false);
  EXPECT_TRUE(store->List().empty());
  KyFeatureStore read;
  EXPECT_FALSE(store->Load("places", read, fields));
  // The process number keeps test runs at the same time from sharing the file.
  const std::string file = testing::TempDir() + "orvane_not_" + std::to_string(getpid()) + ".gpkg";
  KyFile::Write(file, "not a database, not at all, and long enough to say so");
  EXPECT_EQ(OpenGeoPackageStore(file, false), nullptr);
  std::filesystem::remove(file);
  const std::string reasons = testing::internal::GetCapturedStderr();
  for (const char* reason :
       {"there is a file there already", "not in longitude and latitude", "not a GeoPackage"})
    EXPECT_NE(reasons.find(reason), std::string::npos) << reasons;
}

TEST_F(GeoPackage, ANetworkIsOneDatasetAndDropsWhole) {
  WriteNew(kPlaces);
  auto store = OpenGeoPackageStore(path, false);
  KyFeatureStore nodes;
  KyFeatureStore edges;
  // Both tables and the network's description go into a single write, which makes them one dataset
  // under the network's name.
  ASSERT_TRUE(
      store->Write({.tables = {{.name = "net_nodes", .features = nodes, .fields = fields, .whole = true},
                               {.name = "net_edges", .features = edges, .fields = fields, .whole = true}},
                    .network = R"({"tolerance":1})",
                    .networkName = "net"}));
  const std::vector<KyStoredDataset> listed = store->List();
  // Stops before the entries are indexed if the nodes and edges were listed separately.
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ((std::array{listed[0].name, listed[0].network, listed[1].name}),
            (std::array<std::string, 3>{"net", R"({"tolerance":1})", "places"}));
  // Dropping by the network's name has to take both of its tables along.
  EXPECT_TRUE(store->Drop("net"));
  EXPECT_TRUE(store->Drop("places"));
  EXPECT_TRUE(store->List().empty());
  // The schema lists indexes and triggers besides tables, so leftovers of those named after the
  // network would be counted too.
  EXPECT_EQ(Sql("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'net%' OR name = 'places'"), "0;");
}

}  // namespace
}  // namespace KyC
