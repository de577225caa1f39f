// Image-tile layers: their definition files, and their pictures on the ground in both grids.

#include <filesystem>
#include <fstream>

#include "engine/common/file.h"
#include "engine/render/tiles/tile_cache.h"
#include "engine/render/tiles/tile_definition.h"
#include "engine/render/tiles/tile_grid.h"
#include "tests/native/camera_fixture.h"
#include "tests/support/png.h"
#include "tests/support/private_caches.h"
#include "tests/support/tile_server.h"

namespace {

namespace fs = std::filesystem;
using KyC::KyTileGrid;

// Neighbours differ by far more than the haze and the grain can change.
Rgb ColorOf(const KyC::KyTileKey& key) {
  // Each channel tells odd from even: column in red, row in green, level in blue. Tiles side by
  // side differ by 200 in a channel and levels next to each other by 180, against the 40 that the
  // tests allow. Tiles two columns apart look the same.
  return {key.column % 2 ? 230 : 30, key.row % 2 ? 230 : 30, key.level % 2 ? 220 : 40};
}

// Writes tiles of plain colours to a folder, adds them as a layer, and compares the colour of the
// painted ground with that of the tile that belongs there. The tests over HTTP build on it.
class TileLayers : public CameraFixture {
 protected:
  TileLayers() {
    globe.Set("ControlPanelVisible", false);
    // The folder's name is set where folder_ is declared, below. Members are initialised before
    // this body runs, so it can be used here.
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Tiles of one level in a folder, as z/x/y.png, over the part of the earth given.
  std::string WriteTiles(KyTileGrid grid, int level, double west, double east, double south, double north) {
    // Rows count southwards, so the first tile is the one at the north-west corner.
    const KyC::KyTileKey first = KyC::TileAt(grid, level, west, north);
    const KyC::KyTileKey last = KyC::TileAt(grid, level, east, south);
    for (int x = first.column; x <= last.column; ++x) {
      for (int y = first.row; y <= last.row; ++y) {
        // Joined as text because TilePath begins with a slash. The path operator would take that
        // as absolute and drop the folder.
        const fs::path file = folder_.string() + TilePath({level, x, y});
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << SolidPng(ColorOf({level, x, y}), 64);
      }
    }
    // All levels and both grids share this folder. That does no harm, since the colour depends on
    // level, column and row alone, and two grids write the same picture under the same name.
    return folder_.string();
  }

  // One level only, over the whole earth, so where a tile is missing no other level of the layer
  // can fill in. Gives null if the layer is refused.
  Script AddTiles(KyTileGrid grid, int level, const std::string& netPath, const std::string& name = "tiles") {
    return globe["Layers"].Call("AddTileLayer", static_cast<int>(grid), 256, level, level, -180.0, 180.0,
                                -90.0, 90.0, "png", netPath, name, "image");
  }

  // What the ground shows at the place, once the tiles have had a few frames to arrive.
  Rgb Ground(double longitude, double latitude) {
    // Six paints to let the tiles in, and a seventh to read. It does not wait for a given colour,
    // so it suits tiles from a folder and not those of a slow server.
    for (int i = 0; i < 6; ++i) Paint();
    return ColorAt(Paint(), longitude, latitude);
  }

  const fs::path folder_ = fs::temp_directory_path() / ("orvane-tiles-" + std::to_string(::getpid()));
  // These tests clear their caches and count what the caches serve.
  const PrivateCaches caches_{folder_};
};

TEST_F(TileLayers, ThePictureOfTheTileUnderAPlaceShowsThereInBothGrids) {
  for (const KyTileGrid grid : {KyTileGrid::kWebMercator, KyTileGrid::kGeographic}) {
    const int level = 6;
    // Either side of a row's edge, which lies at different latitudes in the two grids.
    const double edge = KyC::BoundsOf(grid, KyC::TileAt(grid, level, 10, 48)).south;
    // Two degrees on either side of the edge cover all the places read below.
    const Script layer = AddTiles(grid, level, WriteTiles(grid, level, 8, 12, edge - 2, edge + 2));
    ASSERT_NE(layer, kNull);
    EXPECT_EQ(layer["Type"].Number(), 3);
    // A layer of pictures has features to find, none.
    EXPECT_EQ(
        (Values{layer.Call("GetAllFeatures")["Count"], layer.Call("GetFeatureByName", "a", false)["Count"],
                layer.Call("GetFeatureByDescription", "a", false)["Count"]}),
        (Values{0, 0, 0}));
    Look(10, edge, 200'000);
    // A tenth of a degree north and south of the edge. The rows there differ in green by 200, so a
    // picture laid one row off fails.
    for (const double latitude : {edge + 0.1, edge - 0.1}) {
      for (const double longitude : {9.0, 10.0, 11.0}) {
        const Rgb expected = ColorOf(KyC::TileAt(grid, level, longitude, latitude));
        EXPECT_LT(Ground(longitude, latitude).DistanceTo(expected), 40)
            << "grid " << static_cast<int>(grid) << " at " << longitude << ", " << latitude;
      }
    }
    // Otherwise the second grid would be laid over the pictures of the first, which could hide a
    // tile that did not come.
    globe["Layers"].Call("RemoveAll");
  }
}

// The GPU holds fewer pictures than a large tilted view has ground tiles. Those that find no room show their
// ancestors' pictures, and a still view stops drawing.
TEST_F(TileLayers, AViewThatNeedsMorePicturesThanTheGPUHoldsStillComesToRest) {
  Page large(Page::Start::kAttached, {1920, 1080});
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  // Thirteen levels, but only for a tenth of a degree around the place. Elsewhere the view finds
  // no tiles, which must not keep it drawing either.
  for (int level = 4; level <= 16; ++level) WriteTiles(grid, level, 9.95, 10.05, 47.95, 48.05);
  // Here the path spells out level, column and row, where AddTiles gives just the folder.
  large.Globe()["Layers"].Call("AddTileLayer", static_cast<int>(grid), 256, 4, 16, -180.0, 180.0, -85.0, 85.0,
                               "png", (folder_ / "{z}/{x}/{y}.png").string(), "many", "image");
  large.Look(10, 48, 1500, 70);
  // Eighty ticks to settle. The ten after them must not present a single frame, which a view that
  // kept swapping pictures in and out would do.
  for (int i = 0; i < 80; ++i) large.Tick();
  const int before = large.window->GetFramesPresented();
  for (int i = 0; i < 10; ++i) large.Tick();
  EXPECT_EQ(large.window->GetFramesPresented() - before, 0);
}

TEST_F(TileLayers, AnUpperLayerCoversALowerOneByItsOpacity) {
  const std::string tiles = WriteTiles(KyTileGrid::kGeographic, 6, 8, 12, 46, 50);
  AddTiles(KyTileGrid::kGeographic, 6, tiles);
  Look(10, 48, 200'000);
  // Read off the ground before the upper layer comes, so the haze is in it already. The upper
  // colour is the plain one of the tile, and the margin of 30 below makes up for that.
  const Rgb below = Ground(10.1, 48.1);
  const Script upper =
      AddTiles(KyTileGrid::kWebMercator, 7, WriteTiles(KyTileGrid::kWebMercator, 7, 8, 12, 46, 50));
  const Rgb above = ColorOf(KyC::TileAt(KyTileGrid::kWebMercator, 7, 10.1, 48.1));
  EXPECT_LT(Ground(10.1, 48.1).DistanceTo(above), 40);
  // At 50 percent each channel should be the mean of the two layers: 30 and 230 would give about
  // 130.
  upper.Set("Opaque", 50);
  const Rgb half = Ground(10.1, 48.1);
  EXPECT_NEAR(half.red, (below.red + above.red) / 2.0, 30);
  EXPECT_NEAR(half.green, (below.green + above.green) / 2.0, 30);
}

// Four layers at most are laid on the ground: the top four.
TEST_F(TileLayers, OfMoreLayersThanTheGroundTakesTheTopOnesShow) {
  // Five layers, one more than the ground takes. Each new one goes on top, so level 7 ends up
  // highest and level 3 is the one left out.
  for (int level = 3; level <= 7; ++level)
    AddTiles(KyTileGrid::kWebMercator, level, WriteTiles(KyTileGrid::kWebMercator, level, 8, 12, 46, 50));
  Look(10, 48, 200'000);
  const Rgb top = ColorOf(KyC::TileAt(KyTileGrid::kWebMercator, 7, 10.1, 48.1));
  EXPECT_LT(Ground(10.1, 48.1).DistanceTo(top), 40);
}

TEST_F(TileLayers, TheDefinitionFileIsOneSafeNameInsideItsFolderAndGoneAfterwards) {
  const fs::path layers = fs::path(KyC::KyFile::m_strAppTempPath.Bytes()) / "Layers";
  const std::string tiles = WriteTiles(KyTileGrid::kGeographic, 2, -180, 180, -80, 80);
  // A plain name, one that climbs out of the folder, the parent folder itself, both kinds of
  // separator, and no name at all. Each must still give a layer.
  for (const std::string name : {"tiles.dat", "../../outside.lrc", "..", "a/b\\c", ""}) {
    const Script layer = AddTiles(KyTileGrid::kGeographic, 2, tiles, name);
    EXPECT_NE(layer, kNull) << name;
    // The definition is needed only while the layer is added, so the folder has to be empty again
    // after each name.
    EXPECT_TRUE(fs::is_empty(layers)) << name;
  }
  // Two folders up from Layers is where the second name would have landed, taken literally.
  EXPECT_FALSE(fs::exists(layers.parent_path().parent_path() / "outside.lrc"));
  EXPECT_EQ(globe["Layers"]["Count"].Number(), 5);
}

TEST_F(TileLayers, NoLayerComesOfADefinitionThatCannotBeWrittenOrRead) {
  fs::remove_all(KyC::KyFile::m_strAppTempPath.Bytes());
  // The folder's path ends in a slash, and parent_path only takes that off. With a plain file of
  // that name, the folder for the definition cannot be made.
  std::ofstream(fs::path(KyC::KyFile::m_strAppTempPath.Bytes()).parent_path())
      << "";  // a file where the folder was
  const Script refused = AddTiles(KyTileGrid::kGeographic, 2, "tiles");
  // Removed before the second attempt, so that the unknown grid is refused for its own sake and
  // not because the file could not be written.
  fs::remove(fs::path(KyC::KyFile::m_strAppTempPath.Bytes()).parent_path());
  EXPECT_EQ(refused, kNull);
  EXPECT_EQ(AddTiles(static_cast<KyTileGrid>(7), 2, "tiles"), kNull);  // no such grid
  EXPECT_EQ(globe["Layers"]["Count"].Number(), 0);
}

// Adds a tile server to the layer tests. Its tiles come some time after they are asked for, so
// these tests run frames until a colour appears and count the requests that the server saw.
class TilesOverHttp : public TileLayers {
 protected:
  static constexpr double kLongitude = 10.1;
  static constexpr double kLatitude = 48.1;
  const KyTileGrid grid_ = KyTileGrid::kWebMercator;

  // Every tile of the level within a few degrees of the place.
  void ServeLevel(int level, const TileServer::Answer& fault = {}) {
    const KyC::KyTileKey first = KyC::TileAt(grid_, level, kLongitude - 3, kLatitude + 3);
    const KyC::KyTileKey last = KyC::TileAt(grid_, level, kLongitude + 3, kLatitude - 3);
    for (int x = first.column; x <= last.column; ++x) {
      for (int y = first.row; y <= last.row; ++y) {
        TileServer::Answer answer = fault;
        // A body or a status of the fault's own goes out untouched. A fault that is only a delay
        // still gets the proper picture.
        if (answer.body.empty() && answer.status == 200) answer.body = SolidPng(ColorOf({level, x, y}), 64);
        server_.Serve(TilePath({level, x, y}), answer);
      }
    }
  }
  Script AddServedTiles(int levelBegin, int levelEnd) {
    return globe["Layers"].Call("AddTileLayer", static_cast<int>(grid_), 256, levelBegin, levelEnd, -180.0,
                                180.0, -85.0, 85.0, "png", server_.Url() + "/{z}/{x}/{y}.png", "served",
                                "image");
  }
  // What the ground shows at the place once it shows `expected`, or after a few seconds.
  Rgb GroundOnceItShows(const Rgb& expected, double seconds = 5) {
    Rgb seen{};
    // Fifty rounds a second, each with a pause of 20 ms, so five seconds are 250 rounds. If the
    // colour never shows, the last one seen goes back for the caller to report.
    for (int i = 0; i < seconds * 50; ++i) {
      Tick();
      seen = ColorAt(Paint(), kLongitude, kLatitude);
      // The same distance as the tests allow, so a colour that ends the wait also passes their
      // checks.
      if (seen.DistanceTo(expected) < 40) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return seen;
  }
  KyC::KyTileKey TileAtPlace(int level) { return KyC::TileAt(grid_, level, kLongitude, kLatitude); }

  TileServer server_;
};

TEST_F(TilesOverHttp, AServedTileShowsUnderItsPlaceWithoutTheFramesWaitingForIt) {
  // Half a second is long enough for the first picture below to be painted without the tile.
  ServeLevel(6, {.delaySeconds = 0.5});
  AddServedTiles(6, 6);
  Look(kLongitude, kLatitude, 200'000);
  const Rgb expected = ColorOf(TileAtPlace(6));
  EXPECT_GT(ColorAt(Paint(), kLongitude, kLatitude).DistanceTo(expected), 40);  // not yet
  EXPECT_LT(GroundOnceItShows(expected).DistanceTo(expected), 40);
  // Many frames are drawn while the answer is on its way, and none of them may ask a second time.
  EXPECT_EQ(server_.CountOf(TilePath(TileAtPlace(6))), 1);
}

TEST_F(TilesOverHttp, ATileThatCannotBeHadLeavesItsParentAndIsNotAskedForAgainAtOnce) {
  // Those that are real pictures are black, which neither level uses, so one shown by mistake
  // would not pass for the parent.
  const std::pair<const char*, TileServer::Answer> faults[] = {
      {"missing", {.status = 404}},
      {"cut", {.body = SolidPng({0, 0, 0}, 256), .cut = true}},
      {"damaged", {.body = "not a picture at all"}},
      {"oversized", {.body = std::string(17 << 20, 'x')}},
      {"of too many pixels", {.body = SolidPng({0, 0, 0}, 2048)}},
  };
  for (const auto& [fault, answer] : faults) {
    // The same path is asked for in every round and the server's count runs on, so only the
    // increase tells about this fault.
    const int askedBefore = server_.CountOf(TilePath(TileAtPlace(6)));
    ServeLevel(5);
    ServeLevel(6, answer);
    AddServedTiles(5, 6);
    Look(kLongitude, kLatitude, 200'000);
    // Level 5 has 220 in blue and level 6 has 40, so the parent cannot be taken for the child.
    const Rgb parent = ColorOf(TileAtPlace(5));
    EXPECT_LT(GroundOnceItShows(parent).DistanceTo(parent), 40) << fault;
    // At least 0.3 seconds of frames in which a second request would show in the count.
    for (int i = 0; i < 30; ++i) {
      Tick();
      Paint();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(ColorAt(Paint(), kLongitude, kLatitude).DistanceTo(parent), 40) << fault;
    EXPECT_EQ(server_.CountOf(TilePath(TileAtPlace(6))) - askedBefore, 1) << fault;
    globe["Layers"].Call("RemoveAll");
  }
}

TEST_F(TilesOverHttp, TheNetworkCacheServesATileAgainUntilItIsCleared) {
  ServeLevel(6);
  globe.Call("SetNetCacheUsing", true);
  // Adds the layer, waits for its tile, removes it again and gives the number of requests so far.
  // A number that does not grow means that the cache served the tile.
  const auto showOnce = [&] {
    AddServedTiles(6, 6);
    Look(kLongitude, kLatitude, 200'000);
    const Rgb expected = ColorOf(TileAtPlace(6));
    EXPECT_LT(GroundOnceItShows(expected).DistanceTo(expected), 40);
    globe["Layers"].Call("RemoveAll");
    return server_.CountOf(TilePath(TileAtPlace(6)));
  };
  EXPECT_EQ(showOnce(), 1);
  EXPECT_EQ(showOnce(), 1);  // from the cache
  globe.Call("SetNetCacheUsing", false);
  EXPECT_EQ(globe.Call("GetNetCacheUsing"), false);
  // With the cache off the tile has to come from the server, though a copy was kept earlier.
  EXPECT_EQ(showOnce(), 2);
  globe.Call("SetNetCacheUsing", true);
  globe.Call("ClearNetCache");
  // Clearing took that copy away, so this third request is needed although the cache is on again.
  EXPECT_EQ(showOnce(), 3);
  EXPECT_TRUE(fs::exists(KyC::KyFile::m_strAppCachePath.Bytes()));  // made again for what came
}

// The cache is the process's: a scene object whose window is gone still reaches it.
TEST_F(TileLayers, TheCacheMembersActWithoutAWindow) {
  const Script first = globe;
  // The fixture's window becomes the new small one and the old one is handed back, to be closed
  // once the plugin has let go of it.
  const auto firstWindow =
      std::exchange(window, std::make_shared<Platform::OffscreenWindow>(Platform::WindowSize{80, 60}));
  plugin->SetWindow(window);
  firstWindow->Close();
  // From here the calls go through the scene object of the closed window, and the effect is read
  // from the settings that the whole process shares.
  first.Call("SetNetCacheUsing", false);
  EXPECT_FALSE(KyC::KyFile::m_bNetCacheUsing);
  first.Call("SetNetCacheUsing", true);
  EXPECT_EQ(first.Call("GetNetCacheUsing"), true);
  // Made by hand so that there is something to clear. Without it the last check would pass even if
  // the call did nothing.
  fs::create_directories(KyC::KyFile::m_strAppCachePath.Bytes());
  first.Call("ClearNetCache");
  EXPECT_FALSE(fs::exists(KyC::KyFile::m_strAppCachePath.Bytes()));
}

TEST_F(TileLayers, ClearingTheCachesFollowsNoLinkOutOfThem) {
  const fs::path outside = folder_ / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "kept.txt") << "kept";
  const fs::path cache = KyC::KyFile::m_strAppCachePath.Bytes();
  fs::create_directories(cache);
  // The cache now holds a way to a folder outside it. Clearing must remove the link itself and
  // leave kept.txt behind it alone.
  fs::create_directory_symlink(outside, cache / "link");
  globe.Call("ClearNetCache");
  EXPECT_TRUE(fs::exists(outside / "kept.txt"));
  EXPECT_FALSE(fs::exists(cache));
  // A layer can still be added after the clearing.
  EXPECT_NE(AddTiles(KyTileGrid::kGeographic, 2, WriteTiles(KyTileGrid::kGeographic, 2, 0, 10, 0, 10)),
            kNull);
}

TEST_F(TileLayers, TheNetworkCacheKeepsTheNewestTilesWithinItsBound) {
  globe.Call("ClearNetCache");
  const std::string megabyte(1 << 20, 'x');
  const auto address = [](int i) { return "https://tiles.example/" + std::to_string(i) + ".png"; };
  // The bound in whole MiB and 8 more, so with entries of 1 MiB the oldest have to go before the
  // loop ends.
  const int count = static_cast<int>(KyC::KyTileCache::kMaxBytes >> 20) + 8;
  for (int i = 0; i < count; ++i) KyC::KyTileCache::Keep(address(i), megabyte);
  std::uintmax_t bytes = 0;
  // Adds up the files on disk, not what the cache says of itself.
  for (const auto& entry : fs::directory_iterator(KyC::KyFile::m_strAppCachePath.Bytes() + "Tiles"))
    bytes += entry.file_size();
  EXPECT_LE(bytes, KyC::KyTileCache::kMaxBytes);
  // The first entry has made room, and the last must still be there byte for byte.
  EXPECT_FALSE(KyC::KyTileCache::Read(address(0)));
  EXPECT_EQ(KyC::KyTileCache::Read(address(count - 1)), megabyte);
  // Leaves no hundreds of files behind for whatever runs next in this process.
  globe.Call("ClearNetCache");
}

TEST(TileDefinition, WritesItsNumbersAsTheFileHasAlwaysHadThemAndEscapesItsTexts) {
  KyC::KyTileDefinition definition;
  // Markup characters, a line break and spaces at both ends, all of which must survive writing and
  // reading.
  definition.name = " Fields & <roads>\n ";
  definition.netPath = "https://tiles.example/{z}/{x}/{y}.png?key=a&b";
  definition.localPath = "tiles  of 2024 ";
  // 117 and 40 are whole numbers and must still be written with six decimals, while the levels
  // have none.
  std::tie(definition.west, definition.east, definition.south, definition.north) =
      std::tuple(116.5, 117, 39.5, 40);
  std::tie(definition.levelBegin, definition.levelEnd) = std::pair(0, 18);
  const std::string text = definition.Write();
  // Looks for single elements, so their order in the file is left open. BagSubRows and Version are
  // not set above and show their defaults.
  for (const char* part :
       {"<West>116.500000</West>", "<East>117.000000</East>", "<South>39.500000</South>",
        "<North>40.000000</North>", "<LevelBegin>0</LevelBegin>", "<LevelEnd>18</LevelEnd>",
        "<BagSubRows>4</BagSubRows>", "<Version>0</Version>", "Fields &amp; &lt;roads&gt;"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  const std::optional<KyC::KyTileDefinition> read = KyC::KyTileDefinition::Parse(text);
  // Stops the test if nothing was read, since the lines below reach into the result.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name, definition.name);
  EXPECT_EQ(read->netPath, definition.netPath);
  EXPECT_EQ(read->localPath, definition.localPath);
  EXPECT_EQ(read->east, 117);
}

TEST(TileDefinition, TakesItsFileNameByTheExtensionRulesAndMakesItSafe) {
  // Each row holds the name, the tiles' extension, the network path and the file name expected.
  // The extension vtpt gives .vtc in either case and with or without a stem, while others give
  // .lrc. A name with an extension keeps it, and folders in front are dropped. Without a name the
  // network path serves, with an underscore for each slash, colon and brace, and if nothing usable
  // is left the name is layer.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"imagery", "imagery.VTPT", "", "imagery.vtc"},
      {"imagery", "vtpt", "", "imagery.vtc"},
      {"imagery", "vtp", "", "imagery.lrc"},
      {"tiles.dat", "png", "", "tiles.dat"},
      {"", "png", "https://a.example/{z}/{x}/{y}.png", "https___a.example__z___x___y_.png.lrc"},
      {"../../up.lrc", "png", "", "up.lrc"},
      {"..", "png", "", "layer.lrc"},
      {"", "png", "", "layer.lrc"},
  };
  for (const auto& [name, fileExt, netPath, expected] : cases) {
    EXPECT_EQ(KyC::TileDefinitionFileName(name, fileExt, netPath).Bytes(), expected)
        << name << " " << fileExt;
  }
}

}  // namespace
