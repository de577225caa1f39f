// Terrains: grids of heights that lift the ground, and the collection that holds them.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/native/camera_fixture.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own for grid files and a handle on the globe's terrain
// collection. The tests write a grid as text, add it by its path, and judge it by GetZ or by
// comparing painted pictures.
class Terrain : public CameraFixture {
 protected:
  // The process id keeps test processes that run side by side out of each other's files. Tests of
  // one process reuse the name, so TearDown has to empty it between them.
  Terrain() : folder_(fs::temp_directory_path() / ("orvane-terrain-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
    globe.Set("ControlPanelVisible", false);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = folder_ / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before a
    // caller gets the path.
    std::ofstream(path) << text;
    return path.string();
  }

  // A cone of `peak` metres at 10° E, 47° N, a degree across, on a grid of 0.02° cells.
  std::string Mountain(const std::string& name = "alps.asc", double peak = 4000) {
    std::ostringstream grid;
    const int cells = 51;
    // With 51 cells the middle one is number 25, and its centre lies at 9.49 + 25.5 * 0.02 = 10.0°
    // E, likewise 47.0° N. An even count would put the peak between cells.
    const int centre = cells / 2;
    grid << "ncols " << cells << "\nnrows " << cells << "\nxllcorner 9.49\nyllcorner 46.49\ncellsize 0.02\n"
         << "NODATA_value -9999\n";
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        // Runs from 0 at the peak to 1 at 25 cells, which is half a degree. In the corners it
        // passes 1, where the height would turn negative but for the max below.
        const double reach = std::hypot(row - centre, column - centre) / centre;
        grid << std::max(0.0, peak * (1 - reach)) << (column + 1 < cells ? " " : "\n");
      }
    }
    return Write(name, grid.str());
  }

  Script terrains = globe["Terrains"];
  fs::path folder_;
};

TEST_F(Terrain, AGridLiftsTheGroundAndGetZReadsItsHeight) {
  Look(10, 47, 30'000, 85);  // from below the peak, some 30 km south
  const Picture flat = Paint();
  const Script added = terrains.Call("Add1", Mountain());
  ASSERT_NE(added, kNull);
  EXPECT_NEAR(globe.Call("GetZ", 10.0, 47.0).Number(), 4000, 1);
  // A quarter of a degree is 12.5 cells, between heights of 2080 m and 1920 m, so the margin of
  // 100 admits either cell as well as a blend.
  EXPECT_NEAR(globe.Call("GetZ", 10.25, 47.0).Number(), 2000, 100);
  // The grid ends at 9.49 + 51 * 0.02 = 10.51° E, so this place has no height and reads 0.
  EXPECT_EQ(globe.Call("GetZ", 12.0, 47.0).Number(), 0);
  const Picture raised = Paint();
  EXPECT_GT(raised.CountDifferences(flat, 30), 2000);
  globe.Set("TerrainExra", 2.0);
  EXPECT_GT(Paint().CountDifferences(raised, 30), 2000);
  EXPECT_NEAR(globe.Call("GetZ", 10.0, 47.0).Number(), 4000, 1);  // as measured, not as drawn
  added.Set("Visible", false);
  EXPECT_LT(Paint().CountDifferences(flat, 30), 50);
}

TEST_F(Terrain, SlopesAreShadedWhileTerrainsUseLightAndLevelGroundIsNot) {
  terrains.Call("Add1", Mountain());
  // 4000 m over half a degree, some 55.6 km, is a slope of only 0.07. Five times that is 0.36, or
  // about 20 degrees.
  globe.Set("TerrainExra", 5.0);  // slopes of 20 degrees
  Look(10, 47, 250'000);
  const Picture lit = Paint();
  const Rgb plain = ColorAt(lit, 11.5, 47);  // beyond the mountain
  globe.Set("TerrainUseLighting", false);
  const Picture unlit = Paint();
  EXPECT_GT(lit.CountDifferences(unlit, 12), 1000);
  EXPECT_LT(ColorAt(unlit, 11.5, 47).DistanceTo(plain), 3);
}

TEST_F(Terrain, AGridWhoseHeaderLiesIsRefused) {
  // In order: far more cells promised than given, one value too few, a negative cell size, a
  // fractional count, a missing corner, a value that is no number, and no header.
  const char* grids[] = {
      "ncols 100000\nnrows 100000\nxllcorner 0\nyllcorner 0\ncellsize 0.001\n1 2 3 4\n",
      "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 3 4 5\n",
      "ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize -1\n1 2 3 4\n",
      "ncols 2.5\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 3 4 5\n",
      "ncols 2\nnrows 2\nxllcorner 0\ncellsize 1\n1 2 3 4\n",
      "ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 x 4\n",
      "not a grid at all",
  };
  for (const char* grid : grids) EXPECT_EQ(terrains.Call("Add1", Write("bad.asc", grid)), kNull) << grid;
  EXPECT_EQ(terrains["Count"].Number(), 0);
}

TEST_F(Terrain, TheCollectionFindsMovesAndRemovesByEveryKey) {
  const Script alps = terrains.Call("Add1", Mountain("alps.asc"));
  const Script low = terrains.Call("Add1", Mountain("low.asc", 1000));
  EXPECT_EQ(terrains["Count"].Number(), 2);
  EXPECT_NEAR(globe.Call("GetZ", 10.0, 47.0).Number(), 1000, 1);  // the later covers the earlier
  // Swaps the two, so that alps now has index 1 and covers low.
  terrains.Call("MoveUp", 1);
  EXPECT_NEAR(globe.Call("GetZ", 10.0, 47.0).Number(), 4000, 1);
  EXPECT_EQ(terrains.Call("GetTerrainIndexByID", alps["ID"]).Number(), 1);
  EXPECT_EQ(terrains.Call("GetTerrainByID", low["ID"]).Call("IsSameRef", low), true);
  EXPECT_EQ(alps["Caption"].Text(), "alps");
  EXPECT_EQ(alps["Bounds"]["Left"].Number(), 9.49);
  EXPECT_EQ(terrains.Call("Remove2", "low"), true);  // by caption
  EXPECT_EQ(terrains.Call("Add3", alps), alps);      // one of its own is refused and given back
  EXPECT_EQ(terrains.Call("Add3", kNull), kNull);

  // An index past the end yields a blank terrain, not null, and the check with index 7 expects the
  // same object for another bad index.
  const Script none = terrains.Call("Item", 5);
  ASSERT_NE(none, kNull);
  EXPECT_EQ(none["Visible"], true);
  EXPECT_EQ(none["Name"].Text(), "");
  EXPECT_EQ(none["ID"].Number(), 0);
  EXPECT_EQ(none["Bounds"], kNull);
  EXPECT_EQ(none.Call("IsSameRef", terrains.Call("Item", 7)), true);
  EXPECT_EQ(terrains.Call("RemoveAll"), true);
  EXPECT_EQ(terrains["Count"].Number(), 0);
  EXPECT_EQ(alps["ID"].Number(), 0);  // gone with its collection
}

TEST_F(Terrain, AddingMovingAndRemovingATerrainTellThePage) {
  const Script alps = terrains.Call("Add1", Mountain("alps.asc"));
  terrains.Call("Add1", Mountain("low.asc", 1000));
  // Puts low at index 0 and alps at 1, so the removal by index below takes alps.
  terrains.Call("MoveTo", 1, 0);
  terrains.Call("Remove3", 1);
  const std::vector<Values> added = TakeEvents("onFireAfterTerrainAdd");
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0][0].Call("IsSameRef", alps), true);
  const std::vector<Values> moved = TakeEvents("onFireAfterTerrainMove");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0][0]["Caption"].Text(), "low");
  // The move event carries the terrain, then its old index and its new one.
  EXPECT_EQ(moved[0][1].Number(), 1);
  EXPECT_EQ(moved[0][2].Number(), 0);
  const std::vector<Values> removing = TakeEvents("onFireBeforeTerrainRemove");
  ASSERT_EQ(removing.size(), 1u);
  EXPECT_EQ(removing[0][0].Number(), 1);
  EXPECT_EQ(TakeEvents("onFireAfterTerrainRemove").size(), 1u);
}

}  // namespace
