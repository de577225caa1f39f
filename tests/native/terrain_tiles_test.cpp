// Terrains from Terrarium tiles: their heights, levels and bounds, and what a tile that cannot be had leaves.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <thread>

#include "engine/render/tiles/tile_definition.h"
#include "engine/render/tiles/tile_grid.h"
#include "tests/native/camera_fixture.h"
#include "tests/support/png.h"
#include "tests/support/private_caches.h"
#include "tests/support/tile_server.h"

namespace {

namespace fs = std::filesystem;
using KyC::KyTileGrid;
using KyC::KyTileKey;
using Heights = std::function<double(double longitude, double latitude)>;

// The place that the helpers below default to: tiles are served around it, and GetZ reads there
// unless told otherwise.
constexpr double kLongitude = 10.1;
constexpr double kLatitude = 48.1;
constexpr int kPixels = 64;  // across a tile

// The heights that a Terrarium pixel can hold: whole 256ths of a metre.
double Encodable(double height) { return std::round(height * 256) / 256; }

// Adds 32768, then puts the high byte of the whole metres in red, the low byte in green and the
// 256ths in blue. 1234.5 m becomes 34002.5, which is 132, 210, 128. Heights have to lie from
// -32768 to below 32768, or red leaves its byte.
Rgb Terrarium(double height) {
  const double value = Encodable(height) + 32768;
  const int whole = static_cast<int>(std::floor(value));
  return {whole / 256, whole % 256, static_cast<int>((value - whole) * 256)};
}

// The centre of a pixel of the tile.
KyC::KyPoint2d PlaceOfPixel(KyTileGrid grid, const KyTileKey& key, int column, int row) {
  const KyC::KyTileBounds bounds = KyC::BoundsOf(grid, key);
  // The half moves from the pixel's edge to its centre: column 0 lies 0.5 / 64 of the way across,
  // not at the tile's west edge.
  const double across = (column + 0.5) / kPixels;
  const double down = (row + 0.5) / kPixels;
  const double longitude = bounds.west + across * (bounds.east - bounds.west);
  // In the geographic grid, latitude falls evenly down a tile. In Web Mercator it does not, so the
  // row goes through the inverse projection below.
  if (grid == KyTileGrid::kGeographic)
    return {longitude, bounds.north - down * (bounds.north - bounds.south)};
  // The share of the whole map that lies above the pixel, 0 at the north edge and 1 at the south.
  // At 0.5 the sinh gets 0 and the latitude is the equator.
  const double mercatorDown = (key.row + down) / std::ldexp(1.0, key.level);
  return {longitude, glm::degrees(std::atan(std::sinh(std::numbers::pi * (1 - 2 * mercatorDown))))};
}

// Pixels go row by row from the north-west corner, each with the height at its own centre, so a
// reading at that centre can be compared exactly.
std::string TileOf(KyTileGrid grid, const KyTileKey& key, const Heights& heights) {
  std::vector<Rgb> pixels;
  for (int row = 0; row < kPixels; ++row) {
    for (int column = 0; column < kPixels; ++column) {
      const KyC::KyPoint2d place = PlaceOfPixel(grid, key, column, row);
      pixels.push_back(Terrarium(heights(place.x, place.y)));
    }
  }
  return RgbPng(kPixels, kPixels, pixels);
}

// A plane that rises to the north-east, so that a pixel or a tile taken for another reads wrong.
double Slope(double longitude, double latitude) {
  // At level 8 a Web Mercator tile is 360 / 256 = 1.41° wide and a pixel 0.022°, so the next
  // column differs by about 6.6 m, far more than the tests allow.
  return 1000 + 300 * (longitude - kLongitude) + 500 * (latitude - kLatitude);
}

// Writes or serves height tiles around one place, adds a terrain by a definition file that points
// to them, and then runs frames until the tiles have arrived. GetZ answers from what has come so
// far, so a test that expects a height has to wait for it.
class TerrainTiles : public CameraFixture {
 protected:
  TerrainTiles()
      : folder_(fs::temp_directory_path() / ("orvane-terrain-tiles-" + std::to_string(::getpid()))),
        caches_(folder_) {
    fs::create_directories(folder_);
    globe.Set("ControlPanelVisible", false);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Every tile of the level within `reach` degrees of the place, as the heights say, or as `fault` has it.
  template <class Each>
  void ForTilesNear(KyTileGrid grid, int level, double reach, Each each) {
    // Rows count southwards, so the north-west corner gives the lowest column and row and the
    // south-east corner the highest.
    const KyTileKey first = KyC::TileAt(grid, level, kLongitude - reach, kLatitude + reach);
    const KyTileKey last = KyC::TileAt(grid, level, kLongitude + reach, kLatitude - reach);
    for (int x = first.column; x <= last.column; ++x) {
      for (int y = first.row; y <= last.row; ++y) each(KyTileKey{level, x, y});
    }
  }
  void Serve(KyTileGrid grid, int level, const Heights& heights, const TileServer::Answer& fault = {},
             double reach = 1) {
    ForTilesNear(grid, level, reach, [&](const KyTileKey& key) {
      TileServer::Answer answer = fault;
      // Only an answer with no body and status 200 gets a proper picture. So a fault that sets
      // just a delay still delivers heights, while one with its own body or status goes out as it
      // is.
      if (answer.body.empty() && answer.status == 200) answer.body = TileOf(grid, key, heights);
      server_.Serve(TilePath(key), answer);
    });
  }
  // As z/x/y.png in the folder, which it answers.
  std::string WriteTiles(KyTileGrid grid, int level, const Heights& heights) {
    ForTilesNear(grid, level, 1, [&](const KyTileKey& key) {
      // The path begins with a slash, which substr drops. Joined with it, the path would count as
      // absolute and replace the folder.
      const fs::path file = folder_ / "tiles" / TilePath(key).substr(1);
      fs::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary) << TileOf(grid, key, heights);
    });
    return (folder_ / "tiles").string();
  }

  // The defaults describe a terrain over nearly the whole earth, so a test names only the fields
  // that matter to it.
  struct Definition {
    KyTileGrid grid = KyTileGrid::kWebMercator;
    int levelBegin = 0;
    int levelEnd = 0;
    std::string netPath;
    std::string dataType = "terrain";
    double west = -180, east = 180, south = -85, north = 85;
  };
  // Writes to one fixed name, so each call replaces the definition before it. The tests find the
  // stem of that name, "heights", as the terrain's caption.
  std::string WriteDefinition(const Definition& given) {
    KyC::KyTileDefinition definition;
    definition.grid = given.grid;
    // Has to agree with the size of the pictures that TileOf makes.
    definition.sampleSize = kPixels;
    std::tie(definition.levelBegin, definition.levelEnd) = std::pair(given.levelBegin, given.levelEnd);
    std::tie(definition.west, definition.east, definition.south, definition.north) =
        std::tuple(given.west, given.east, given.south, given.north);
    definition.fileExt = "png";
    definition.netPath = given.netPath;
    definition.dataType = given.dataType;
    const fs::path file = folder_ / "heights.lrc";
    std::ofstream(file) << definition.Write();
    return file.string();
  }
  Script AddTerrain(const Definition& given) { return terrains.Call("Add1", WriteDefinition(given)); }
  // The braces are the places for level, column and row, in the order in which TilePath names the
  // tiles on the server.
  Definition Served(KyTileGrid grid, int levelBegin, int levelEnd) {
    return {.grid = grid,
            .levelBegin = levelBegin,
            .levelEnd = levelEnd,
            .netPath = server_.Url() + "/{z}/{x}/{y}.png"};
  }
  Script AddServed(KyTileGrid grid, int levelBegin, int levelEnd) {
    return AddTerrain({.grid = grid,
                       .levelBegin = levelBegin,
                       .levelEnd = levelEnd,
                       .netPath = server_.Url() + "/{z}/{x}/{y}.png"});
  }

  double GetZ(double longitude = kLongitude, double latitude = kLatitude) {
    return globe.Call("GetZ", longitude, latitude).Number();
  }
  // Lets frames pass, as the page's timers draw them, until GetZ answers `expected` or a few seconds pass.
  double GetZOnceItIs(double expected, double longitude = kLongitude, double latitude = kLatitude) {
    // At most 250 rounds of 20 ms, so five seconds or a little more. Running out is no failure
    // here: the last reading goes back, and the caller's check reports it.
    for (int i = 0; i < 250 && std::abs(GetZ(longitude, latitude) - expected) > 0.01; ++i) {
      Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return GetZ(longitude, latitude);
  }
  // For tests that have to show that nothing more happens, where there is no value to wait for.
  // Thirty frames take at least 0.3 seconds.
  void LetFramesPass(int frames) {
    for (int i = 0; i < frames; ++i) {
      Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  Script terrains = globe["Terrains"];
  // Has to stay above caches_, which is built from it: members are initialised in the order of
  // their declaration.
  fs::path folder_;
  const PrivateCaches caches_;
  // New for each test, as the fixture is, so its counts of requests start again at zero.
  TileServer server_;
};

TEST_F(TerrainTiles, GetZReadsTheHeightThatThePixelsEncodeInBothGrids) {
  for (const KyTileGrid grid : {KyTileGrid::kWebMercator, KyTileGrid::kGeographic}) {
    const int level = 8;
    Serve(grid, level, Slope);
    // With one level only, no coarser tile can answer in place of the one under test.
    ASSERT_NE(AddServed(grid, level, level), kNull);
    Look(kLongitude, kLatitude, 20'000);
    const KyTileKey key = KyC::TileAt(grid, level, kLongitude, kLatitude);
    // The first and the last pixel would show a shift by a pixel or half a pixel, and the uneven
    // pair between them a swap of column and row.
    for (const auto& [column, row] : {std::pair(0, 0), std::pair(37, 21), std::pair(63, 63)}) {
      const KyC::KyPoint2d place = PlaceOfPixel(grid, key, column, row);
      const double expected = Encodable(Slope(place.x, place.y));
      EXPECT_NEAR(GetZOnceItIs(expected, place.x, place.y), expected, 1e-6)
          << "grid " << static_cast<int>(grid) << " pixel " << column << ", " << row;
    }
    // Between the centres of pixels.
    EXPECT_NEAR(GetZ(kLongitude + 0.01, kLatitude + 0.01), Slope(kLongitude + 0.01, kLatitude + 0.01), 0.5);
    // Leaves the globe without heights, so the second grid cannot be answered by the tiles of the
    // first.
    terrains.Call("RemoveAll");
  }
}

TEST_F(TerrainTiles, ATerrainTellsItsLevelsAndBoundsAndHasNoHeightsBeyondThem) {
  const KyTileGrid grid = KyTileGrid::kGeographic;
  // 1234.5 is a whole number of 256ths, so it comes through the encoding unchanged and can be
  // compared exactly.
  const std::string tiles = WriteTiles(grid, 9, [](double, double) { return 1234.5; });
  // The odd capitals check that the type is read without regard to case. The bounds cut through a
  // tile, so that part of what it holds must be ignored.
  const Script added = AddTerrain({.grid = grid,
                                   .levelBegin = 9,
                                   .levelEnd = 9,
                                   .netPath = tiles,
                                   .dataType = "TerRain",
                                   .west = 9.5,
                                   .east = 10.05,
                                   .south = 47.5,
                                   .north = 48.5});
  ASSERT_NE(added, kNull);
  EXPECT_EQ(added["BeginLevel"].Number(), 9);
  EXPECT_EQ(added["EndLevel"].Number(), 9);
  EXPECT_EQ(added["Bounds"]["Left"].Number(), 9.5);
  EXPECT_EQ(added["Bounds"]["Top"].Number(), 48.5);
  EXPECT_EQ(added["Bounds"]["Right"].Number(), 10.05);
  EXPECT_EQ(added["Bounds"]["Bottom"].Number(), 47.5);
  EXPECT_EQ(added["Caption"].Text(), "heights");
  Look(10, 48, 20'000);
  EXPECT_EQ(GetZOnceItIs(1234.5, 10, 48), 1234.5);
  EXPECT_EQ(GetZ(10.1, 48), 0);  // outside its bounds, though inside the tile that came

  // The same file, being of a terrain, makes no picture layer. The next line tries the reverse.
  EXPECT_EQ(globe["Layers"].Call("Add1", (folder_ / "heights.lrc").string()), kNull);
  EXPECT_EQ(AddTerrain({.netPath = tiles, .dataType = "image"}), kNull);  // a layer's, not a terrain's
  EXPECT_EQ(terrains["Count"].Number(), 1);
}

TEST_F(TerrainTiles, ATileThatCannotBeHadLeavesItsParentsHeightsAndIsNotAskedForAgainAtOnce) {
  // In a PNG the width and height stand at bytes 16 to 23 and the bit depth at byte 24. These two
  // pictures are sound but for what their headers claim.
  std::string claimsToBeHuge = SolidPng({128, 0, 0}, kPixels);
  // The length is given because the text holds zero bytes, at the first of which a plain literal
  // would end.
  claimsToBeHuge.replace(16, 8, std::string("\0\1\0\0\0\1\0\0", 8));  // 65536 pixels square
  std::string claimsSixteenBits = SolidPng({128, 0, 0}, kPixels);
  claimsSixteenBits[24] = 16;
  // All but the first have a body, which keeps Serve from putting a proper tile in its place. The
  // oversized one is 17 MiB.
  const std::pair<const char*, TileServer::Answer> faults[] = {
      {"missing", {.status = 404}},
      {"cut", {.body = TileOf(KyTileGrid::kWebMercator, {}, Slope), .cut = true}},
      {"damaged", {.body = "not a picture at all"}},
      {"oversized", {.body = std::string(17 << 20, 'x')}},
      {"grey", {.body = GreyPng(kPixels)}},
      {"sixteen bits", {.body = claimsSixteenBits}},
      {"absurdly large", {.body = claimsToBeHuge}},
  };
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  const std::string child = TilePath(KyC::TileAt(grid, 9, kLongitude, kLatitude));
  for (const auto& [fault, answer] : faults) {
    // The server goes on counting through all the faults, so each round looks at the increase
    // alone.
    const int askedBefore = server_.CountOf(child);
    // The parent says 500 where the child's slope would say 1000, so the reading tells which tile
    // it came from.
    Serve(grid, 8, [](double, double) { return 500; });
    Serve(grid, 9, Slope, answer);
    AddServed(grid, 8, 9);
    Look(kLongitude, kLatitude, 20'000);
    EXPECT_EQ(GetZOnceItIs(500), 500) << fault;
    // Gives a second request time to go out. The height must stay the parent's and the count must
    // still be one.
    LetFramesPass(30);
    EXPECT_EQ(GetZ(), 500) << fault;
    EXPECT_EQ(server_.CountOf(child) - askedBefore, 1) << fault;
    terrains.Call("RemoveAll");
  }
  // And one that can be had covers its parent.
  Serve(grid, 9, [](double, double) { return 800; });
  // The child now says 800 against the parent's 500, so 800 can only come from level 9.
  AddServed(grid, 8, 9);
  EXPECT_EQ(GetZOnceItIs(800), 800);
}

TEST_F(TerrainTiles, TheGroundRisesWhenTheTilesComeWithoutTheFramesWaitingForThem) {
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  const Heights mountain = [](double longitude, double latitude) {
    // 0 at the place and 1 at half a degree from it, beyond which the max keeps the ground level.
    const double reach = std::hypot(longitude - kLongitude, latitude - kLatitude) / 0.5;
    return std::max(0.0, 4000 * (1 - reach));
  };
  // The delay makes sure that the first frame below is drawn before any height can have come.
  for (int level = 6; level <= 9; ++level) Serve(grid, level, mountain, {.delaySeconds = 0.3});
  globe.Set("TerrainExra", 5.0);  // slopes of 20 degrees
  Look(kLongitude, kLatitude - 0.2, 60'000, 75);
  AddServed(grid, 6, 9);
  Tick();
  const Picture flat(*window);
  // The loop never calls Paint, so the rise has to show in the frames that Tick brings about.
  for (int i = 0; i < 250 && Picture(*window).CountDifferences(flat, 30) < 3000; ++i) {
    Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_GT(Picture(*window).CountDifferences(flat, 30), 3000);
}

TEST_F(TerrainTiles, WhatLiesOnTheGroundRisesWithTheTilesThatCome) {
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  // The coarse level arrives at once and says 0, while the finer one says 1500 and comes 0.3
  // seconds later. So the ground changes height while the polygon already lies on it.
  Serve(grid, 8, [](double, double) { return 0; });
  Serve(grid, 9, [](double, double) { return 1500; }, {.delaySeconds = 0.3});
  const Script fill =
      Create("SimplePolygonStyle3D").Set("FillColor", Color(0, 0, 255)).Set("OutlineVisible", false);
  const double reach = 0.01;
  Show(Shape("GeoPolygon3D", {{{kLongitude - reach, kLatitude - reach, 0},
                               {kLongitude + reach, kLatitude - reach, 0},
                               {kLongitude + reach, kLatitude + reach, 0},
                               {kLongitude - reach, kLatitude + reach, 0}}})
           .Set("Style", fill));
  Look(kLongitude, kLatitude, 8'000, 50);
  AddServed(grid, 8, 9);
  EXPECT_EQ(GetZOnceItIs(1500), 1500);
  // GetZ may know the new height before the polygon has been laid on it, hence a few more frames.
  LetFramesPass(5);
  // The place is looked up at 1500 m, where the ground now is. In a tilted view, sea level at the
  // same place falls on another pixel.
  const Rgb seen = ColorAt(Paint(), kLongitude, kLatitude, 1500);
  EXPECT_TRUE(seen.blue > 150 && seen.red < 90 && seen.green < 90) << seen;
}

TEST_F(TerrainTiles, NoGapOpensBetweenGroundTilesOfDifferentLevelsOverRuggedHeights) {
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  // Blocks some 300 m across, each of its own height up to 3 km.
  const Heights rugged = [](double longitude, double latitude) {
    // Numbers the blocks. Rounding down, not towards zero, keeps them equally wide on both sides
    // of zero.
    const auto block = [](double degrees) { return static_cast<long>(std::floor(degrees / 0.003)); };
    // Unsigned, so that the remainder below cannot be negative. The heights are then 0 to 2997 m
    // in steps of 3.
    const auto hash = static_cast<unsigned long>(block(longitude) * 73856093L ^ block(latitude) * 19349663L);
    return static_cast<double>(hash % 1000) * 3;
  };
  // A reach of 0.6 instead of 1 keeps the finest level small: its tiles are 0.18° wide, about 7
  // across instead of 12.
  for (int level = 6; level <= 11; ++level) Serve(grid, level, rugged, {}, 0.6);
  globe.Set("TerrainExra", 5.0);
  Look(kLongitude, kLatitude, 80'000, 60);  // near tiles finer than far ones, and their heights too
  AddServed(grid, 6, 11);
  LetFramesPass(200);
  const Picture picture = Paint();
  int skyBelowTheHorizon = 0;
  // Only ground should fill these rows, so a pixel of the sky's pale blue there means that one
  // sees through a gap between two tiles.
  for (int y = 60; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) {
      const Rgb color = picture.At(x, y);
      skyBelowTheHorizon += color.red > 150 && color.green > 170 && color.blue > 200;
    }
  }
  EXPECT_EQ(skyBelowTheHorizon, 0);
}

TEST_F(TerrainTiles, Add3CopiesATerrainOfAnotherElementWhichFetchesItsOwnTiles) {
  const KyTileGrid grid = KyTileGrid::kGeographic;
  Serve(grid, 8, Slope);
  Page other;
  const Script theirs = other.Globe()["Terrains"].Call("Add1", WriteDefinition(Served(grid, 7, 8)));
  const Script ours = terrains.Call("Add3", theirs);
  EXPECT_EQ(ours.Call("IsSameRef", theirs), false);
  // Closed before anything is read from the copy, so what the copy tells and fetches cannot depend
  // on the other page.
  other.Close();
  EXPECT_EQ((Values{ours["BeginLevel"], ours["EndLevel"], ours["Caption"]}), (Values{7, 8, "heights"}));
  Look(kLongitude, kLatitude, 20'000);
  const double expected = Encodable(Slope(kLongitude, kLatitude));
  // The slope is 1000 m here and ground without tiles reads 0, so 5 m is close enough to tell that
  // the tile came.
  EXPECT_NEAR(GetZOnceItIs(expected), expected, 5);
}

TEST_F(TerrainTiles, TheNetworkCacheServesATileAgain) {
  const KyTileGrid grid = KyTileGrid::kWebMercator;
  Serve(grid, 8, Slope);
  globe.Call("SetNetCacheUsing", true);
  const std::string path = TilePath(KyC::TileAt(grid, 8, kLongitude, kLatitude));
  // The terrain is removed after each round, so the second one has to get its tiles anew. The
  // server still counts one request, so they came from the cache.
  for (int time = 0; time < 2; ++time) {
    AddServed(grid, 8, 8);
    Look(kLongitude, kLatitude, 20'000);
    EXPECT_NEAR(GetZOnceItIs(Encodable(Slope(kLongitude, kLatitude))), Slope(kLongitude, kLatitude), 5);
    terrains.Call("RemoveAll");
  }
  EXPECT_EQ(server_.CountOf(path), 1);
}

}  // namespace
