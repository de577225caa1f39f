// The ground seen through, the floor under it, and pits dug in it.

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/native/camera_fixture.h"

namespace {

constexpr int kAbsolute = 1;
constexpr double kMetre = 180 / KyC::kPi / KyC::kEarthRadius;  // in degrees, near the equator
// In the desert, where the ground is sand.
constexpr double kLongitude = 22.5;
constexpr double kLatitude = 22.5;

bool IsRed(const Rgb& color) { return color.red > 200 && color.green < 60 && color.blue < 60; }
// Much redder than sand, the ground's other colours, or soil.
bool IsReddish(const Rgb& color) { return color.red - color.green > 80; }
bool IsSand(const Rgb& color) {
  return color.red > 170 && color.blue < color.green - 30 && !IsReddish(color);
}
bool IsSoil(const Rgb& color) {
  return color.red > 20 && color.red < 150 && color.red > color.blue + 8 && !IsReddish(color);
}

class Ground : public CameraFixture {
 protected:
  // A red pipe from west to east through the place, so many metres up.
  Script Pipe(double height) {
    const Script pipe = Shape("GeoPolyline3D", {{{kLongitude - 40 * kMetre, kLatitude, height},
                                                 {kLongitude + 40 * kMetre, kLatitude, height}}});
    pipe.Set("AltitudeMode", kAbsolute)
        .Set("Style", Create("PipeLineStyle3D").Set("LineColor", Color(255, 0, 0)).Set("Radius", 0.5));
    return Show(pipe);
  }

  // A square round the place, so many metres to either side.
  Script Square(double halfSide) {
    const double d = halfSide * kMetre;
    return Shape("GeoPolygon3D", {{{kLongitude - d, kLatitude - d, 0},
                                   {kLongitude + d, kLatitude - d, 0},
                                   {kLongitude + d, kLatitude + d, 0},
                                   {kLongitude - d, kLatitude + d, 0}}});
  }
  Script Pit(double halfSide) { return Create("GeoPit").Set("PitPolygon", Square(halfSide)); }

  // What the picture shows so many metres east, north and up of the place.
  Rgb At(double east, double north, double up = 0) {
    return ColorAt(Paint(), kLongitude + east * kMetre, kLatitude + north * kMetre, up);
  }
};

TEST_F(Ground, GroundOpaqueReadsBackWithinRangeAndRedrawsAtOnce) {
  EXPECT_EQ(globe["GroundOpaque"], 1.0);
  // Not a number leaves the last.
  for (const auto& [written, read] : {std::pair{0.25, 0.25}, {1.5, 1.0}, {-2.0, 0.0}, {NAN, 0.0}}) {
    const int before = window->GetFramesPresented();
    globe.Set("GroundOpaque", written);
    EXPECT_EQ(globe["GroundOpaque"], read) << written;
    EXPECT_EQ(window->GetFramesPresented(), before + 1) << written;
  }
}

// What lies above the ground stays in front of it, and what lies on it stays on it.
TEST_F(Ground, ABuriedPipeShowsThroughOnlyAGroundSeenThrough) {
  Look(kLongitude, kLatitude, 60);
  Pipe(-2);
  const Script above = Pipe(3);
  above["Geometry"].Call("MoveXY", 0, 8 * kMetre);
  Show(Square(4).Set("Style", Create("SimplePolygonStyle3D")
                                  .Set("FillColor", Color(0, 255, 0))
                                  .Set("OutlineVisible", false)))["Geometry"]
      .Call("MoveXY", 0, 8 * kMetre);
  const auto seen = [&] { return std::tuple{At(0, 0, -2), At(0, 8, 3), At(3, 6)}; };

  const auto [buried, standing, filled] = seen();
  EXPECT_TRUE(IsSand(buried)) << buried;
  EXPECT_TRUE(IsRed(standing)) << standing;
  EXPECT_GT(filled.green, 200) << filled;

  globe.Set("GroundOpaque", 0.5);
  const auto [buriedThrough, standingThrough, filledThrough] = seen();
  EXPECT_TRUE(IsReddish(buriedThrough) && !IsRed(buriedThrough)) << buriedThrough;
  EXPECT_TRUE(IsRed(standingThrough)) << standingThrough;
  EXPECT_GT(filledThrough.green, 200) << filledThrough;
}

TEST_F(Ground, TheFloorShowsThroughTheGroundAndFromBelowIt) {
  Look(kLongitude, kLatitude, 60);
  globe.Set("GroundOpaque", 0);
  EXPECT_TRUE(IsSoil(At(0, 0, -40))) << At(0, 0, -40);

  // Where nothing is drawn below the ground, the picture would be flat.
  globe.Set("GroundOpaque", 1).Set("UnderGroundLocked", false);
  globe.Set("CameraState",
            View(kLongitude, kLatitude, 10, 30).Set("Altitude", -10).Set("AltitudeMode", kAbsolute));
  const Picture below = Paint();
  std::set<int> reds;
  for (int x = 100; x < 300; ++x) reds.insert(below.At(x, 150).red);
  EXPECT_GT(reds.size(), 10u);
  EXPECT_TRUE(IsSoil(below.At(200, 150))) << below.At(200, 150);
}

TEST_F(Ground, PitsAreTheScenesOwnCopiesByIDAndByName) {
  const Script pit = Pit(5).Set("PitDepth", 3);
  EXPECT_EQ(globe.Call("AddPit", "none", kNull), 0);
  EXPECT_EQ(globe.Call("GetPitByName", "none"), kNull);
  EXPECT_NE(globe.Call("AddPit", "shapeless", Create("GeoPit")), 0);
  Paint();

  const double id = globe.Call("AddPit", "Grube \xC3\xA4", pit).Number();
  EXPECT_NE(id, 0);
  const double other = globe.Call("AddPit", "Grube \xC3\xA4", pit.Set("PitDepth", 7)).Number();
  EXPECT_NE(other, id);
  EXPECT_EQ(globe.Call("GetPitByID", id + other), kNull);

  const Script byName = globe.Call("GetPitByName", "Grube \xC3\xA4");
  const Script again = globe.Call("GetPitByName", "Grube \xC3\xA4");
  EXPECT_FALSE(byName == again);
  EXPECT_EQ(byName["PitDepth"], 3.0);  // the first of the name, as it was added
  again.Set("PitDepth", 4);
  EXPECT_EQ(globe.Call("GetPitByID", id)["PitDepth"], 4.0);
  EXPECT_EQ(pit["PitDepth"], 7.0);
  EXPECT_EQ(globe.Call("GetPitByName", "Grube a"), kNull);

  globe.Call("RemovePitByID", id);
  EXPECT_EQ(globe.Call("GetPitByID", id), kNull);
  EXPECT_EQ(byName["PitDepth"], 0.0);  // holds nothing now
  EXPECT_EQ(globe.Call("GetPitByName", "Grube \xC3\xA4")["PitDepth"], 7.0);

  globe.Call("AddPit", "third", pit);
  globe.Call("RemovePitByName", "Grube \xC3\xA4");
  EXPECT_EQ(globe.Call("GetPitByID", other), kNull);
  EXPECT_EQ(globe.Call("GetPitByName", "third")["PitDepth"], 7.0);
  globe.Call("RemoveAllPits");
  EXPECT_EQ(globe.Call("GetPitByName", "third"), kNull);
}

TEST_F(Ground, APitCutsTheGroundAndShowsItsWallsItsBottomAndWhatLiesInIt) {
  Pipe(-2);
  const double id = globe.Call("AddPit", "dig", Pit(10)).Number();
  Look(kLongitude, kLatitude, 60);
  EXPECT_TRUE(IsRed(At(0, 0, -2))) << At(0, 0, -2);
  const Rgb bottom = At(5, 5, -5);
  EXPECT_TRUE(IsSoil(bottom)) << bottom;
  EXPECT_TRUE(IsSand(At(15, 5))) << At(15, 5);
  Look(kLongitude, kLatitude, 60, 50);
  const Rgb wall = At(0, 10, -2);  // the far one
  EXPECT_TRUE(IsSoil(wall) && wall.DistanceTo(bottom) > 10) << wall;

  // Its own pit's settings reshape it, and are drawn without being asked for.
  Look(kLongitude, kLatitude, 60);
  const Script dug = globe.Call("GetPitByID", id);
  const auto framesAfter = [&](const std::function<void()>& change) {
    for (int i = 0; i < 3; ++i) Tick();
    const int before = window->GetFramesPresented();
    change();
    for (int i = 0; i < 3; ++i) Tick();
    return window->GetFramesPresented() - before;
  };
  EXPECT_EQ(framesAfter([&] { dug.Set("PitDepth", 1); }), 1);
  EXPECT_TRUE(IsSoil(At(0, 0, -1))) << At(0, 0, -1);
  dug.Set("PitDepthUsing", false).Set("PitBottomAlt", -3);
  EXPECT_TRUE(IsRed(At(0, 0, -2))) << At(0, 0, -2);
  EXPECT_EQ(framesAfter([&] { dug["PitPolygon"].Call("MoveXY", 0.1, 0); }), 1);
  EXPECT_TRUE(IsSand(At(0, 0, 0))) << At(0, 0, 0);
}

// Under a pit that followed the sphere in place of the terrain, the ground's hole would show the pipe.
TEST_F(Ground, APitGoesDownFromTheTerrain) {
  const std::string path = testing::TempDir() + "orvane_ground_" + std::to_string(getpid()) + ".asc";
  // Level, 100 metres up, a degree round the place.
  std::ofstream(path) << "ncols 3\nnrows 3\nxllcorner 21\nyllcorner 21\ncellsize 1\n"
                      << "100 100 100\n100 100 100\n100 100 100\n";
  globe["Terrains"].Call("Add1", path);
  std::filesystem::remove(path);
  Pipe(90);
  globe.Call("AddPit", "dig", Pit(10));
  globe.Set("CameraState",
            View(kLongitude, kLatitude, 60).Set("Altitude", 100).Set("AltitudeMode", kAbsolute));
  EXPECT_TRUE(IsSoil(At(0, 0, 95))) << At(0, 0, 95);
  globe.Call("RemoveAllPits");
  globe.Set("GroundOpaque", 0.5);
  EXPECT_TRUE(IsReddish(At(0, 0, 90))) << At(0, 0, 90);
}

}  // namespace
