// GeoPackages that another GIS writes and reads: its spatial index, its other tables and the columns that are
// no field survive our saves, and it reads what we wrote.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>

#include "engine/common/file.h"
#include "engine/data/store.h"
#include "engine/feature/geojson/geojson.h"
#include "tests/support/stored_table.h"

namespace KyC {
namespace {

// Runs a command of the GDAL tools, and answers what it printed, its warnings too unless they are apart.
std::string Shell(const std::string& command, bool apart = false) {
  // Stays empty if the command cannot be started. The exit status is not looked at, so callers
  // judge a command by its text alone.
  std::string output;
  FILE* pipe = popen((command + (apart ? "" : " 2>&1")).c_str(), "r");
  char buffer[4096];
  // Appends by the count that was read, as the buffer is not terminated by a zero.
  for (size_t read = 0; pipe && (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, read);
  if (pipe) pclose(pipe);
  return output;
}

// Gives each test a folder of its own, named after the process so that runs side by side do not
// meet, and removes it with everything in it afterwards. GDAL and our store take turns on the one
// GeoPackage at path.
class Gdal : public testing::Test {
 protected:
  // The members are initialised before this body runs, although they are declared further down, so
  // folder already has its value.
  Gdal() { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A file of features, written by GDAL as a new layer of the GeoPackage.
  void Add(const std::string& layer, const std::string& geojson, const std::string& options) {
    const std::string source = folder + layer + ".geojson";
    KyFile::Write(source, geojson);
    // The first layer creates the file; those after it have to join it, which takes -update.
    const std::string update = std::filesystem::exists(path) ? "-update " : "";
    // The tool prints nothing when all went well, so any text, a warning too, fails the test.
    EXPECT_EQ(Shell("ogr2ogr -f GPKG " + update + path + " " + source + " -nln " + layer + " " + options),
              "");
  }

  // Answers a layer as GDAL sees it, with the row ids kept so that features can be found by them.
  // Text that is no JSON gives a discarded value instead of an exception.
  nlohmann::json Layer(const std::string& name) {
    // Binary columns come as hexadecimal text, with a warning that says so.
    return nlohmann::json::parse(
        Shell("ogr2ogr -f GeoJSON -preserve_fid /vsistdout/ " + path + " " + name + " 2>/dev/null", true),
        nullptr, false);
  }

  const std::string folder = testing::TempDir() + "orvane_gdal_" + std::to_string(getpid()) + "/";
  // Built from folder, so it must stay declared after it.
  const std::string path = folder + "city.gpkg";
};

// Three kinds of geometry in one layer. The features carry no ids; GDAL numbers them 1, 2 and 3 in
// this order, and the tests count on that.
const char kPlaces[] = R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"well","depth":1.5,"kind":"a"},"geometry":{"type":"Point","coordinates":[5,5]}},
{"type":"Feature","properties":{"name":"main","depth":2.5,"kind":"b"},"geometry":{"type":"LineString","coordinates":[[0,0],[2,2]]}},
{"type":"Feature","properties":{"name":"park","depth":3.5,"kind":"c"},"geometry":{"type":"Polygon","coordinates":[[[0,0],[1,0],[0,1],[0,0]]]}}
]})";

TEST_F(Gdal, ItsGeoPackageIsEditedAndItReadsTheEdits) {
  // The type GEOMETRY lets one table hold points, lines and polygons together. The spatial index
  // asked for here is what the searches at the end go through.
  Add("places", kPlaces, "-nlt GEOMETRY -lco SPATIAL_INDEX=YES -lco GEOMETRY_NAME=geom -lco FID=fid");
  Add("roads", R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"n":1},
      "geometry":{"type":"LineString","coordinates":[[8,8],[9,9]]}}]})",
      "");
  // A table without any geometry, which our store must leave alone just like the roads.
  Add("notes", R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"text":"kept"},
      "geometry":null}]})",
      "-nlt NONE");
  // A binary column is none of the fields our store knows. It is filled before the edit, so that
  // its loss would show.
  EXPECT_EQ(Shell("ogrinfo -q " + path + " -sql \"ALTER TABLE places ADD COLUMN photo BLOB\""), "");
  EXPECT_EQ(Shell("ogrinfo -q " + path + " -sql \"UPDATE places SET photo = x'00ff'\""), "");
  // Taken before our store touches the file, to be compared with the same layers after the save.
  const nlohmann::json roads = Layer("roads");
  const nlohmann::json notes = Layer("notes");

  {
    // The table lives in a block of its own, so that it is gone before GDAL opens the file again.
    StoredTable table(OpenGeoPackageStore(path, false), "places");
    ASSERT_TRUE(table.loaded);
    // Of the four columns name, depth, kind and photo only depth and kind count: the name belongs
    // to the feature itself, and photo is no field.
    ASSERT_EQ(table.fields.size(), 2);
    KyFeature& well = *table.features.GetFeatureByID(1);
    well.SetName("old well");
    well.SetFields({{"depth", 4.0}});
    // Moved, so that the index must learn of it.
    well.GetGeometry()->MoveXY(10, 0);
    KyFeatureStore point;
    ASSERT_TRUE(ReadGeoJson(R"({"type":"Feature","id":7,"properties":{"name":"tap","count":3},
        "geometry":{"type":"Point","coordinates":[6,6]}})",
                            "new", point));
    const KyRef<KyFeature> tap = point.GetFeatureByID(7)->Clone();
    // Asked for before the feature is added, so that the store gives it 7 rather than a number of
    // its own.
    tap->WishForID(7);
    table.features.AddFeature(tap);
    // The fields as they are to be after the save: kind is gone and count is new.
    const std::vector<KyFieldAttr> changed = {{"depth", 0, 2}, {"count", 0, 1}};
    // Only the features under written are saved and only the ids under removed deleted. Feature 3
    // is in neither list, and its row must keep its depth and photo through the change of columns.
    ASSERT_TRUE(table.store->Write({.tables = {{.name = "places",
                                                .features = table.features,
                                                .fields = changed,
                                                .droppedFields = {"kind"},
                                                .written = {&well, tap.get()},
                                                .removed = {2}}}}));
  }

  const nlohmann::json places = Layer("places");
  // Three as before: one was removed and one added.
  ASSERT_EQ(places["features"].size(), 3) << places;
  std::map<int, nlohmann::json> byId;
  for (const nlohmann::json& feature : places["features"]) byId[feature["id"]] = feature;
  EXPECT_EQ(byId[1]["properties"]["name"], "old well");
  EXPECT_EQ(byId[1]["properties"]["depth"], 4.0);
  EXPECT_FALSE(byId[1]["properties"].contains("kind"));
  EXPECT_EQ(byId[1]["geometry"]["coordinates"], nlohmann::json::parse("[15.0, 5.0]"));
  EXPECT_EQ(byId[3]["properties"]["depth"], 3.5);
  EXPECT_EQ(byId[7]["properties"]["name"], "tap");
  EXPECT_EQ(byId[7]["properties"]["count"], 3);
  // Rows that were there keep their bytes, the rewritten one included; the new row has none.
  EXPECT_EQ((std::array{byId[1]["properties"]["photo"], byId[3]["properties"]["photo"],
                        byId[7]["properties"]["photo"]}),
            (std::array<nlohmann::json, 3>{"00FF", "00FF", nullptr}));
  // Through the spatial index: the moved point and the new one.
  EXPECT_EQ(Shell("ogrinfo -q -al -geom=NO -spat 4 4 7 7 " + path + " places | grep -c 'name (String)'"),
            "1\n");
  // The well moved from 5,5 to 15,5. The box searched above must find only the tap at 6,6, and
  // this one only the well, which an index that missed the move would not lead to.
  EXPECT_EQ(Shell("ogrinfo -q -al -geom=NO -spat 14 4 16 6 " + path + " places | grep -c 'name (String)'"),
            "1\n");
  EXPECT_EQ(Shell("ogrinfo -q " + path + " -sql \"PRAGMA integrity_check\" | grep integrity"),
            "  integrity_check (String) = ok\n");
  EXPECT_EQ(Layer("roads"), roads);
  EXPECT_EQ(Layer("notes"), notes);
}

// The other direction: our store creates the file and GDAL must read it without a warning.
TEST_F(Gdal, ItReadsWhatWeCreate) {
  {
    auto store = OpenGeoPackageStore(path, true);
    ASSERT_TRUE(store);
    KyFeatureStore features;
    ASSERT_TRUE(ReadGeoJson(kPlaces, "places", features));
    const std::vector<KyFieldAttr> fields = {{"depth", 0, 2}, {"kind", 8, 3}};
    // With whole set the table is written from all its features, so no list of written ones is
    // given.
    ASSERT_TRUE(store->Write(
        {.tables = {{.name = "places", .features = features, .fields = fields, .whole = true}}}));
  }
  const std::string summary = Shell("ogrinfo -so " + path + " places");
  EXPECT_NE(summary.find("Feature Count: 3"), std::string::npos) << summary;
  EXPECT_NE(summary.find("ID[\"EPSG\",4326]"), std::string::npos) << summary;
  // The 8 given for kind above comes back as the width of the column.
  EXPECT_NE(summary.find("kind: String (8.0)"), std::string::npos) << summary;
  EXPECT_EQ(summary.find("Warning"), std::string::npos) << summary;
  const nlohmann::json places = Layer("places");
  ASSERT_EQ(places["features"].size(), 3);
  // The polygon is the third feature, as in the source, so the order has survived too.
  EXPECT_EQ(places["features"][2]["geometry"]["type"], "Polygon");
  EXPECT_EQ(places["features"][1]["properties"]["depth"], 2.5);
}

}  // namespace
}  // namespace KyC
