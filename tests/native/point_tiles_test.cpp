// Point-tile layers: points from tiles of GeoJSON that a tile server or a folder holds, shown as features.

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/render/tiles/tile_grid.h"
#include "tests/native/camera_fixture.h"
#include "tests/support/tile_server.h"

namespace {

namespace fs = std::filesystem;
using KyC::KyTileGrid;
using KyC::KyTileKey;

constexpr double kLongitude = 10.1;
constexpr double kLatitude = 48.1;

// The name goes into the JSON as it is, so it must hold no quotes or backslashes. GeoJSON puts
// longitude first, and std::to_string writes six decimals, so 10.1 becomes 10.100000.
std::string PointAt(const std::string& name, double longitude, double latitude) {
  return R"({"type": "Feature", "properties": {"name": ")" + name + R"(", "kind": "peak"},
             "geometry": {"type": "Point", "coordinates": [)" +
         std::to_string(longitude) + ", " + std::to_string(latitude) + "]}}";
}

// A comma goes before each feature but the first, which is known by the text still ending in the
// opening bracket. An empty list gives an empty array, which is still valid JSON.
std::string Collection(const std::vector<std::string>& features) {
  std::string text = R"({"type": "FeatureCollection", "features": [)";
  for (const std::string& feature : features) text += (text.back() == '[' ? "" : ",") + feature;
  return text + "]}";
}

// Tiles arrive while frames are drawn, so a test serves its answers first, adds a layer, looks at
// the place and then draws. DrawUntil waits for something to appear; DrawAWhile gives it time to
// appear when the test expects that it will not. The server's count of requests for a path shows
// whether a tile was fetched, kept or left alone.
class PointTiles : public CameraFixture {
 protected:
  PointTiles() {
    globe.Set("ControlPanelVisible", false);
    globe.Call("SetNetCacheUsing", false);  // so that the server counts every time a tile is needed
  }

  // The default extension has to match that of AddPointTiles, or the layer asks for other paths
  // than those served and counted.
  static std::string PathOf(const KyTileKey& key, const std::string& extension = "vtpt") {
    return TilePath(key, extension);
  }
  // The path may be a server's base address, an address with places for level, column and row, or
  // a folder. The bounds go in as west, east, south, north, unlike the order in which the layer's
  // Bounds are read.
  Script AddPointTiles(KyTileGrid grid, int levelBegin, int levelEnd, const std::string& netPath,
                       const std::string& fileExt = "vtpt") {
    return globe["Layers"].Call("AddTileLayer", static_cast<int>(grid), 256, levelBegin, levelEnd, -180.0,
                                180.0, -85.0, 85.0, fileExt, netPath, "peaks", "points");
  }
  // Draws frames, letting the tiles arrive, until the condition holds or a few seconds have gone.
  bool DrawUntil(const std::function<bool()>& condition) {
    // 250 rounds of 20 ms make five seconds, besides the time that drawing takes. The condition is
    // tested after each frame, so it sees what that frame brought in.
    for (int i = 0; i < 250; ++i) {
      Tick();
      Paint();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Frames enough for any answer to arrive, while the clock stays short of the first retry.
  void DrawAWhile() {
    // More rounds are not simply safer for a test: they could carry the clock to the first retry,
    // and a test that expects one request would count two.
    for (int i = 0; i < 30; ++i) {
      Tick();
      Paint();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  static int Count(const Script& features) { return static_cast<int>(features["Count"].Number()); }
  static int CountNamed(const Script& layer, const std::string& name) {
    return Count(layer.Call("GetFeatureByName", name, true));
  }

  TileServer server_;
};

TEST_F(PointTiles, ADefinitionOfPointTilesMakesALayerThatShowsItsOwnSettingsAndKeepsItsPoints) {
  const Script layer = AddPointTiles(KyTileGrid::kWebMercator, 3, 9, server_.Url());
  ASSERT_NE(layer, kNull);
  EXPECT_EQ((Values{layer["Type"], layer["Name"], layer["BeginLevel"], layer["EndLevel"],
                    layer["Bounds"]["Left"], layer["Bounds"]["Top"], layer["Bounds"]["Right"],
                    layer["Bounds"]["Bottom"], layer.Call("Save"), layer.Call("SaveAs", "copy.geojson")}),
            (Values{4, "peaks", 3, 9, -180, 85, 180, -85, false, false}));
  layer.Set("IsEditable", true);
  EXPECT_EQ(layer["IsEditable"], false);

  // Opened from a file of its own, whose extension says what its tiles are.
  const fs::path file = fs::temp_directory_path() / ("orvane-peaks-" + std::to_string(::getpid()) + ".VTC");
  KyC::KyTileDefinition definition;
  definition.netPath = server_.Url();
  // The unnamed stream closes at the end of the statement, so the whole text is on disk before
  // Add1 reads it. The capitals in the extension show that its case does not matter.
  std::ofstream(file) << definition.Write();
  const Script opened = globe["Layers"].Call("Add1", file.string());
  // Removed before the assertion, which would leave the test on failure and the file behind.
  fs::remove(file);
  ASSERT_NE(opened, kNull);
  EXPECT_EQ(opened["Type"], 4);
}

TEST_F(PointTiles, ThePointsOfTheTileUnderAPlaceShowThereInBothGridsAndOthersAreLeftOut) {
  // The fixture turned the cache off; the second layer of each case needs it.
  globe.Call("SetNetCacheUsing", true);
  const struct {
    KyTileGrid grid;
    const char* template_;  // or else the base
    const char* extension;
  } cases[] = {{KyTileGrid::kWebMercator, "", "vtpt"},
               {KyTileGrid::kGeographic, "/{z}/{x}/{y}.json", "json"}};
  for (const auto& [grid, template_, extension] : cases) {
    const KyTileKey key = KyC::TileAt(grid, 6, kLongitude, kLatitude);
    const KyC::KyTileBounds bounds = KyC::BoundsOf(grid, key);
    server_.Serve(PathOf(key, extension), {.body = Collection({
                                               PointAt("home", kLongitude, kLatitude),
                                               PointAt("beyond its tile", bounds.east + 1, kLatitude),
                                               R"({"type": "Feature", "properties": {"name": "pair"},
                           "geometry": {"type": "MultiPoint", "coordinates": [[10, 48], [10.2, 48.2]]}})",
                                               R"({"type": "Feature", "properties": {"name": "road"},
                           "geometry": {"type": "LineString", "coordinates": [[10, 48], [10.2, 48.2]]}})",
                                               R"({"type": "Feature", "properties": {"name": "broken"},
                           "geometry": {"type": "Point", "coordinates": ["east", "north"]}})",
                                           })});
    // An empty template leaves the layer to build the path from the base. The other must spell out
    // the same path that PathOf gives, since that is where the tile is served.
    const Script layer = AddPointTiles(grid, 6, 6, server_.Url() + template_);
    Look(kLongitude, kLatitude, 200'000);
    ASSERT_TRUE(DrawUntil([&] { return CountNamed(layer, "home") == 1; })) << static_cast<int>(grid);
    // Three of the five stay: home, the point a degree beyond the tile's edge, and the MultiPoint,
    // which makes one feature and not two. The line and the point with words for coordinates are
    // dropped without costing the tile its other points.
    EXPECT_EQ((Values{Count(layer.Call("GetAllFeatures")), CountNamed(layer, "beyond its tile"),
                      CountNamed(layer, "pair"), CountNamed(layer, "road"), CountNamed(layer, "broken")}),
              (Values{3, 1, 1, 0, 0}));
    // A point has two properties, but the name serves as the feature's name, which leaves one
    // field.
    EXPECT_EQ(layer.Call("GetFeatureByName", "home", true).Call("Item", 0).Call("GetFieldCount"), 1);

    // The pin stands on the place, and its text is the point's name.
    const Values pixel = PixelOf(Point(kLongitude, kLatitude));
    // Screen rows count downwards, so 10 less is a pixel on the pin above the place.
    const Script hit = globe.Call("HitTest2", pixel[0].Number(), pixel[1].Number() - 10, false, false, 0);
    ASSERT_NE(hit, kNull);
    EXPECT_EQ((Values{hit["Feature"]["Name"], hit["Feature"]["Geometry"]["Text"], hit["Layer"]["Type"]}),
              (Values{"home", "home", 4}));
    globe["Layers"].Call("RemoveAll");

    // Again, from the network cache.
    const Script again = AddPointTiles(grid, 6, 6, server_.Url() + template_);
    EXPECT_TRUE(DrawUntil([&] { return CountNamed(again, "home") == 1; }));
    EXPECT_EQ(server_.CountOf(PathOf(key, extension)), 1);
    globe["Layers"].Call("RemoveAll");
  }
}

TEST_F(PointTiles, TheLevelSuitsTheViewWithinTheLayersLevels) {
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  // From the nearest view to the farthest: beyond its last level and before its first, the nearest of them.
  const std::pair<double, int> cases[] = {
      {300, 8}, {200'000, 7}, {400'000, 6}, {800'000, 5}, {10'000'000, 4}};
  for (int level = 4; level <= 8; ++level) {
    const KyTileKey key = KyC::TileAt(grid, level, kLongitude, kLatitude);
    server_.Serve(PathOf(key),
                  {.body = Collection({PointAt("level " + std::to_string(level), kLongitude, kLatitude)})});
  }
  const Script layer = AddPointTiles(grid, 4, 8, server_.Url());
  for (const auto& [distance, level] : cases) {
    Look(kLongitude, kLatitude, distance);
    const std::string name = "level " + std::to_string(level);
    EXPECT_TRUE(DrawUntil([&] { return CountNamed(layer, name) == 1; })) << distance;
    EXPECT_EQ(Count(layer.Call("GetAllFeatures")), 1) << distance;  // only that level's
  }
}

TEST_F(PointTiles, ALayerThatIsNotShownAsksForNothingAndCannotBePicked) {
  const KyTileGrid grid = KyTileGrid::kGeographic;
  const KyTileKey home = KyC::TileAt(grid, 6, kLongitude, kLatitude);
  server_.Serve(PathOf(home), {.body = Collection({PointAt("home", kLongitude, kLatitude)})});
  const Script layer = AddPointTiles(grid, 6, 6, server_.Url());
  // The view is 200 km away, above this limit, so the layer is hidden. Setting -1 later lifts the
  // limit without moving the camera.
  layer.Set("MaxVisibleAltitude", 100'000);
  Look(kLongitude, kLatitude, 200'000);
  DrawAWhile();
  EXPECT_EQ(server_.CountOf(PathOf(home)), 0);

  layer.Set("MaxVisibleAltitude", -1);
  ASSERT_TRUE(DrawUntil([&] { return CountNamed(layer, "home") == 1; }));
  const Values pixel = PixelOf(Point(kLongitude, kLatitude));
  const auto nameAt = [&] {
    const Script found = globe.Call("HitTest", pixel[0].Number(), pixel[1].Number() - 10, false, false);
    return found == kNull ? "" : found["Name"].Text();
  };
  EXPECT_EQ(nameAt(), "home");
  // No frame is drawn between hiding the layer and the pick, so picking has to heed the setting
  // itself.
  layer.Set("Visible", false);
  EXPECT_EQ(nameAt(), "");
}

TEST_F(PointTiles, OnlyTilesWithinTheLayersBoundsAreAskedFor) {
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  globe["Layers"].Call("AddTileLayer", static_cast<int>(grid), 256, 8, 8, 9.0, 11.0, 47.0, 49.0, "vtpt",
                       server_.Url(), "peaks", "points");
  Look(10.9, kLatitude, 200'000);
  DrawAWhile();
  // At level 8 a tile is 360 / 256 = 1.40625 degrees wide. The one under 10.9 runs from 9.84375 to
  // 11.25 and is wanted because part of it lies within the bound at 11; the next begins at 11.25,
  // wholly outside.
  EXPECT_EQ(server_.CountOf(PathOf(KyC::TileAt(grid, 8, 10.9, kLatitude))), 1);
  EXPECT_EQ(server_.CountOf(PathOf(KyC::TileAt(grid, 8, 11.5, kLatitude))), 0);
}

TEST_F(PointTiles, ATileThatCannotBeHadShowsNothingAndIsAskedForAgainOnlyAfterAWhile) {
  const KyTileGrid grid = KyTileGrid::kGeographic;
  const KyTileKey key = KyC::TileAt(grid, 6, kLongitude, kLatitude);
  // The last two answers are sound JSON followed by spaces, which JSON allows, so only their
  // sizes, over 17 and 3 MiB, can keep the point from showing.
  const std::pair<const char*, TileServer::Answer> faults[] = {
      {"missing", {.status = 404}},
      {"cut", {.body = Collection({PointAt("home", kLongitude, kLatitude)}), .cut = true}},
      {"damaged", {.body = R"({"type": "FeatureCollection", "features": [ not JSON)"}},
      {"not features", {.body = "[1, 2, 3]"}},
      {"oversized",
       {.body = Collection({PointAt("home", kLongitude, kLatitude)}) + std::string(17 << 20, ' ')}},
      {"more than a tile holds",
       {.body = Collection({PointAt("home", kLongitude, kLatitude)}) + std::string(3 << 20, ' ')}},
  };
  for (const auto& [fault, answer] : faults) {
    server_.Serve(PathOf(key), answer);
    // The faults share one path, whose count keeps growing, so each is measured from where the
    // last one stopped.
    const int askedBefore = server_.CountOf(PathOf(key));
    const Script layer = AddPointTiles(grid, 6, 6, server_.Url());
    Look(kLongitude, kLatitude, 200'000);
    DrawAWhile();
    EXPECT_EQ(server_.CountOf(PathOf(key)) - askedBefore, 1) << fault;
    EXPECT_EQ(Count(layer.Call("GetAllFeatures")), 0) << fault;

    // Once it is sound, it shows the next time it is asked for.
    server_.Serve(PathOf(key), {.body = Collection({PointAt("home", kLongitude, kLatitude)})});
    // Takes the clock past the first retry. The same layer then asks again by itself, which makes
    // two requests for each fault: the failed one and the sound one.
    Wait(3);
    EXPECT_TRUE(DrawUntil([&] { return CountNamed(layer, "home") == 1; })) << fault;
    EXPECT_EQ(server_.CountOf(PathOf(key)) - askedBefore, 2) << fault;
    globe["Layers"].Call("RemoveAll");
  }
}

TEST_F(PointTiles, TilesComeFromAFolderTooWhereOneTooLargeIsLeftOut) {
  const KyTileGrid grid = KyTileGrid::kGeographic;
  const fs::path folder = fs::temp_directory_path() / ("orvane-point-tiles-" + std::to_string(::getpid()));
  const KyTileKey home = KyC::TileAt(grid, 6, kLongitude, kLatitude);
  const KyTileKey east{home.level, home.column + 1, home.row};
  const double edge = KyC::BoundsOf(grid, home).east;
  const std::pair<KyTileKey, std::string> tiles[] = {
      {home, Collection({PointAt("home", kLongitude, kLatitude)})},
      {east, Collection({PointAt("east", edge + 0.1, kLatitude)}) + std::string(17 << 20, ' ')},
  };
  for (const auto& [key, text] : tiles) {
    const fs::path file = folder.string() + PathOf(key);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  const Script layer = AddPointTiles(grid, 6, 6, folder.string());
  // Looking at the edge that the two tiles share brings both into view.
  Look(edge, kLatitude, 400'000);
  EXPECT_TRUE(DrawUntil([&] { return CountNamed(layer, "home") == 1; }));
  // Gives the large tile time to arrive as well, so that its absence is not mere lateness.
  DrawAWhile();
  EXPECT_EQ(CountNamed(layer, "east"), 0);
  fs::remove_all(folder);
}

TEST_F(PointTiles, ThePointsOfAPlaceLeftBehindLeaveTheLayerAndOnlyABoundedNumberOfTilesIsKept) {
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  const KyTileKey home = KyC::TileAt(grid, 8, kLongitude, kLatitude);
  server_.Serve(PathOf(home), {.body = Collection({PointAt("home", kLongitude, kLatitude)})});
  const Script layer = AddPointTiles(grid, 8, 8, server_.Url());
  const auto goHome = [&] {
    Look(kLongitude, kLatitude, 20'000);
    return DrawUntil([&] { return CountNamed(layer, "home") == 1; });
  };
  ASSERT_TRUE(goHome());
  const Values pixel = PixelOf(Point(kLongitude, kLatitude));
  // The third argument is true here, so the pick also selects. The selection must not outlast the
  // feature when its tile leaves the view.
  EXPECT_EQ(globe.Call("HitTest", pixel[0].Number(), pixel[1].Number() - 10, true, false)["Name"], "home");
  EXPECT_EQ(globe["SelObjectCount"], 1);

  Look(-100, 40, 20'000);
  DrawAWhile();
  EXPECT_EQ(Count(layer.Call("GetAllFeatures")), 0);
  EXPECT_EQ(globe["SelObjectCount"], 0);
  EXPECT_TRUE(goHome());
  EXPECT_EQ(server_.CountOf(PathOf(home)), 1);  // it was kept

  // From far off, each view wants many tiles of the layer's only level, none of which the server has.
  for (const double longitude : {-100, -60, -20, 40, 80}) {
    Look(longitude, 0, 2'000'000);
    DrawAWhile();
  }
  EXPECT_TRUE(goHome());
  // With the network cache off, a tile that the layer has let go must come from the server again.
  // The second request therefore shows that the five far views pushed home out.
  EXPECT_EQ(server_.CountOf(PathOf(home)), 2);
}

}  // namespace
