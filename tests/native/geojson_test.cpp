// Layers that are read from GeoJSON files and saved to them.

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/common/file.h"

namespace {

// A count of zero or less gives an empty text.
std::string Repeat(const std::string& text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

std::string Collection(const std::string& features) {
  return R"({"type":"FeatureCollection","features":[)" + features + "]}";
}

// These are spelt as the writer spells them.
std::string Sample(const char* name) {
  // Goes from the path of this source to the fuzzer's seeds, so the tests and the fuzzer share
  // their samples. A sample that cannot be read ends the test at value().
  return KyC::KyFile::Read(
             (std::filesystem::path(__FILE__).parent_path() / "../fuzz/seeds/geojson" / name).string())
      .value();
}

// The tests go through one file at path: Open writes a text there and loads it as a layer, and
// Saved writes a layer there and answers the text. Chained, they show whether a layer survives the
// round trip.
class GeoJson : public testing::Test, protected Page {
 protected:
  void TearDown() override { std::filesystem::remove(path); }

  Script Open(const std::string& text) {
    // A test may open several texts under the same path, so the layer of the one before is taken
    // off first and Add1 has to load the new text.
    Globe()["Layers"].Call("Remove3", path);
    KyC::KyFile::Write(path, text);
    return Globe()["Layers"].Call("Add1", path);
  }

  std::string Saved(const Script& layer) {
    EXPECT_EQ(layer.Call("SaveAs", path), true);
    return KyC::KyFile::Read(path).value();
  }

  static Script At(const Script& layer, int index) { return layer.Call("GetFeatureByIndex", index); }

  const Script memory = Globe()["MemoryLayer"];
  const std::string path = testing::TempDir() + "orvane_" + std::to_string(getpid()) + ".geojson";
};

TEST_F(GeoJson, AFileFromElsewhereIsSavedAsItCame) {
  const Script layer = Open(Sample("plain.geojson"));
  EXPECT_EQ(Saved(layer), Sample("plain.geojson"));

  EXPECT_EQ((Values{At(layer, 0)["Name"], At(layer, 0).Call("GetFieldCount"), At(layer, 2)["Description"]}),
            (Values{"Zürich", 7, "7"}));
  // The ids do not follow the order in the file: the first feature has 2 and the third has 1.
  EXPECT_EQ((Values{At(layer, 0)["ID"], At(layer, 2)["ID"], At(layer, 5)["ID"]}), (Values{2, 1, 70}));
  EXPECT_EQ((Values{At(layer, 3)["Geometry"]["Type"], At(layer, 4)["Geometry"]["PartCount"]}),
            (Values{302, 2}));
}

TEST_F(GeoJson, EditsAreSavedAndWhatTheyMakeUntrueIsNot) {
  const Script layer = Open(Sample("plain.geojson"));
  // The layer's indices do not move up after this, but the saved list has no gap: what is index 1
  // here is features[0] below, and so on.
  At(layer, 0).Call("Delete");
  At(layer, 1).Set("Name", "new");
  At(layer, 2).Set("Description", "eight");
  At(layer, 3)["Geometry"].Call("Move", 20, 0, 5);
  At(layer, 4)["Geometry"].Call("RemovePart", 0);

  const auto saved = nlohmann::json::parse(Saved(layer));
  const auto& features = saved["features"];
  // The box described the geometry before the move and the deletion, so it may not be saved again.
  EXPECT_FALSE(saved.contains("bbox"));
  EXPECT_EQ(features[0]["properties"].dump(), R"({"name":"new"})");
  // Only the description was edited; the name that was null in the file stays there as null.
  EXPECT_EQ(features[1]["properties"].dump(), R"({"description":"eight","name":null})");
  // Moved by 20, 0 and 5: the first position goes from 1,2 to 21,2, and a height of 5 appears.
  EXPECT_EQ(features[2]["geometry"]["coordinates"].dump(), "[[[21.0,2.0,5.0],[23.0,4.0,5.0]]]");
  EXPECT_EQ(features[3]["geometry"]["coordinates"].size(), 1u);
}

TEST_F(GeoJson, TheOwnMemberHoldsWhatGeoJsonHasNoWordFor) {
  const Script layer = Open(Sample("own.geojson"));
  EXPECT_EQ(Saved(layer), Sample("own.geojson"));

  // The first feature of the layer is a folder, and the one looked at lies inside it.
  const Script feature = At(layer, 0)["Features"].Call("Item", 0);
  const Script marker = feature["Geometry"];
  EXPECT_EQ((Values{feature["Visible"], marker["Text"], marker["Z"], feature["CameraState"]["Tilt"]}),
            (Values{false, "T", 3, 60}));
  const Script dynamic = At(layer, 1)["Geometry"];
  EXPECT_EQ((Values{dynamic["Route"]["Count"], dynamic["ActorGeometry"]["FilePath"]}), (Values{2, "a.glb"}));
}

TEST_F(GeoJson, WhatAScriptBuiltComesBackWhole) {
  const Page::Places outer{{0, 0}, {9, 0}, {0, 9}};
  const Page::Places apart{{20, 0}, {21, 0}, {20, 1}};
  const Page::Places hole{{1, 1}, {2, 1}, {1, 2}};
  // Four parts in a plain list: an outline, a second one apart from it, a hole in the first, and a
  // lone point that makes no ring.
  Show(Shape("GeoPolygon3D", {outer, apart, hole, {{7, 7}}}));
  // Shown and deleted at once, which uses up id 2. The next water gets 3, and the gap in the ids
  // must survive the save.
  Show(Shape("GeoWater", {outer}).Set("WaveSpeedX", 0.1)).Call("Delete");
  const Script water = Show(Shape("GeoWater", {outer}).Set("WaveSpeedX", 0.1))["Geometry"];
  water.Call("Stop");
  const Script route = Create("Route");
  route.Call("Add2", 1, 2, 3);
  Show(Create("GeoDynamicRoute").Set("Route", route).Set("ActorGeometry", Shape("GeoPolyline3D", {hole})));

  const std::string text = Saved(memory);
  const auto polygons = nlohmann::json::parse(text)["features"][0]["geometry"]["coordinates"];
  // Two polygons; the first has two rings, its outline and the hole; the hole has four positions,
  // as its three points are closed by repeating the first. The lone point does not appear here.
  EXPECT_EQ((std::array{polygons.size(), polygons[0].size(), polygons[0][1].size()}),
            (std::array<size_t, 3>{2, 2, 4}));

  const Script layer = Open(text);
  // Saving what was loaded gives the same text again, so nothing was lost or changed in the
  // reading.
  EXPECT_EQ(Saved(layer), text);
  const Script polygon = At(layer, 0)["Geometry"];
  // All four parts are back, the lone point too, and in the script's order: part 1 is the outline
  // apart, although GeoJSON puts the hole straight after the first outline.
  EXPECT_EQ((Values{polygon["PartCount"], polygon.Call("Item", 1).Call("Item", 0)["X"]}), (Values{4, 20}));
  const Script reloaded = layer.Call("GetFeatureByID", 3)["Geometry"];
  EXPECT_EQ((Values{reloaded["WaveSpeedX"], reloaded.Call("Item", 0)["Count"]}),
            (Values{water["WaveSpeedX"], 3}));
  const Script dynamic = At(layer, 2)["Geometry"];
  EXPECT_EQ((Values{dynamic["Route"]["Count"], dynamic["ActorGeometry"]["PartCount"]}), (Values{1, 1}));
}

TEST_F(GeoJson, NumbersAndTextsThatJsonLacksStillGiveAFileThatLoads) {
  // JSON has no word for infinity or NAN, and the bytes \xff and \xc3 are no complete UTF-8. Each
  // must be saved as something the reader accepts.
  const Script style = Create("MarkerStyle3D").Set("IconScale", INFINITY);
  Show(Create("GeoMarker").Set("X", NAN).Set("Text", "a\xff").Set("Style", style)).Set("Name", "\xc3");
  Show(Shape("GeoPolyline3D", {{{1, 2}, {3, 4}}}))["Geometry"].Call("SetAltitude", NAN);

  const Script layer = Open(Saved(memory));
  // Each bad byte has become the replacement character U+FFFD, and the sound letter before it is
  // kept.
  EXPECT_EQ((Values{At(layer, 0)["Name"], At(layer, 0)["Geometry"]["Text"]}), (Values{"\uFFFD", "a\uFFFD"}));
  EXPECT_TRUE(std::isnan(At(layer, 0)["Geometry"]["X"].Number()));
  EXPECT_GT(At(layer, 0)["Geometry"]["Style"]["IconScale"].Number(), 1e38);
  // An altitude that is no number must not cost the line its points.
  EXPECT_EQ(At(layer, 1)["Geometry"].Call("Item", 0)["Count"], 2);
}

TEST_F(GeoJson, ALoneFeatureOrGeometryIsALayerOfOne) {
  const std::string point = R"({"type":"Point","coordinates":[5,6]})";
  // The second text is the first with a UTF-8 byte order mark in front, which the reader must
  // skip.
  for (const std::string& text :
       {point, "\xEF\xBB\xBF" + point, R"({"type":"Feature","geometry":)" + point + "}"}) {
    EXPECT_EQ(At(Open(text), 0)["Geometry"]["Y"], 6) << text;
  }
}

TEST_F(GeoJson, AnUnsoundFileGivesNoLayerAndOneLineOfReason) {
  // Stands before a broken feature, so that the reason has to name feature 2 and not just the
  // first.
  const std::string sound = R"({"type":"Feature","geometry":null},)";
  // Each further copy lies one folder deeper, so of the 41 in the list the 34th is the first to be
  // refused.
  const std::string inFolder = R"({"type":"Feature","orvane":{"in":1,"folder":1}})";
  const std::pair<std::string, std::string> cases[] = {
      {"", "it ends too early"},
      {Sample("plain.geojson").substr(0, 500), "it ends too early"},
      {"{]", "it is not JSON at byte 2"},
      {"null", "feature 1: the type is not one of GeoJSON's"},
      {R"({"type":"FeatureCollection"})", "it has no list of features"},
      {Collection(sound + "5"), "feature 2: it is not a feature"},
      {R"({"type":"Polygon","coordinates":[[1,2]]})",
       "feature 1: the coordinates do not fit the geometry's type"},
      {R"({"type":"Point","coordinates":[1,"2"]})", "feature 1: a position is not two or three numbers"},
      {R"({"type":"FeatureCollection","features":[],"crs":{"properties":{"name":"EPSG:3857"}}})",
       "the crs is not longitude and latitude"},
      {Repeat("[", 100'000), "it is nested too deeply"},
      {Repeat(R"({"type":"GeometryCollection","geometries":[)", 20) + Repeat("]}", 20),
       "feature 1: geometries are nested too deeply"},
      {Collection(Repeat(inFolder + ",", 40) + inFolder), "feature 34: folders are nested too deeply"},
  };
  for (const auto& [text, reason] : cases) {
    // Written without Open, since no layer is left at this path to be removed: each of these files
    // is refused.
    KyC::KyFile::Write(path, text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Globe()["Layers"].Call("Add1", path), kNull);
    // Compared as a whole, so a second line or any other output fails as well.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Orvane: cannot read " + path + " as GeoJSON: " + reason + "\n");
  }
}

}  // namespace
