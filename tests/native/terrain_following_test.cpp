// What follows a terrain: the ground under the pointer, the camera's floor, and what lies on the ground.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/native/camera_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTop = 2000;

bool IsRed(const Rgb& color) { return color.red > 150 && color.green < 90 && color.blue < 90; }
bool IsBlue(const Rgb& color) { return color.blue > 150 && color.red < 90 && color.green < 90; }

// A hill at 10° E, 47° N: a level top of kTop metres 0.05° round, whose sides fall to the plain 0.2° out.
class TerrainFollowing : public CameraFixture {
 protected:
  TerrainFollowing() {
    globe.Set("ControlPanelVisible", false);
    // The process id keeps runs side by side from writing the same file, which is gone again once
    // the terrain is added.
    const fs::path path = fs::temp_directory_path() / ("orvane-hill-" + std::to_string(::getpid()) + ".asc");
    std::ofstream(path) << HillGrid();
    hill = globe["Terrains"].Call("Add1", path.string());
    fs::remove(path);
  }

  static double HeightAt(double longitude, double latitude) {
    const double reach = std::hypot(longitude - 10, latitude - 47);
    // At 0.05° from the middle the factor is 0.15 / 0.15 = 1, at 0.125° it is 0.5 and the height
    // 1000 metres, and from 0.2° on it is 0. The clamp keeps the top level and the plain at 0.
    return kTop * std::clamp((0.2 - reach) / 0.15, 0.0, 1.0);
  }

  static std::string HillGrid() {
    // 41 points 0.01° apart reach from 9.8° to 10.2° E and from 46.8° to 47.2° N. The border is at
    // least 0.2° from the middle, so the grid ends at height 0, without a step to the plain.
    constexpr int kCells = 41;
    constexpr double kCell = 0.01;
    std::ostringstream grid;
    grid << "ncols " << kCells << "\nnrows " << kCells << "\nxllcenter 9.8\nyllcenter 46.8\ncellsize "
         << kCell << "\n";
    // Rows go from north to south, as this grid format wants them, though its header names the
    // south-west corner.
    for (int row = 0; row < kCells; ++row) {
      for (int column = 0; column < kCells; ++column)
        grid << HeightAt(9.8 + column * kCell, 47.2 - row * kCell) << (column + 1 < kCells ? " " : "\n");
    }
    return grid.str();
  }

  // From the south, some 15 km from the top and 2.6 km above it.
  void LookFromTheSide() { Look(10, 47, 15'000, 80); }

  // The height is the one drawn, so a caller has to multiply by the exaggeration itself.
  Script Pixel(double longitude, double latitude, double height) {
    return globe.Call("SceneToScreen", Point(longitude, latitude, height));
  }

  Script hill;
};

TEST_F(TerrainFollowing, TheGroundUnderAPixelIsTheTerrainsAsDrawn) {
  LookFromTheSide();
  for (const double exaggeration : {1.0, 1.5}) {
    globe.Set("TerrainExra", exaggeration);
    // The top, and a place on the near side.
    for (const auto& [longitude, latitude] : std::vector<std::array<double, 2>>{{10, 47}, {10.03, 46.93}}) {
      const double height = HeightAt(longitude, latitude);
      // The second place is 0.076° from the middle and some 1650 metres high. At 1.5 it is drawn
      // near 2480, but ScreenToScene must still answer 1650.
      const Script pixel = Pixel(longitude, latitude, height * exaggeration);
      const Script ground = globe.Call("ScreenToScene", pixel);
      EXPECT_NEAR(ground["X"].Number(), longitude, 0.003) << exaggeration;
      EXPECT_NEAR(ground["Y"].Number(), latitude, 0.003) << exaggeration;
      EXPECT_NEAR(ground["Z"].Number(), height, 60) << exaggeration;  // as measured
    }
  }
  hill.Set("Visible", false);
  const Script pixel = Pixel(10, 47, kTop);
  // The line of sight falls about 2.6 km in 15. From where the top was, it goes on for some 11 km,
  // about 0.1° to the north, before it meets the plain.
  EXPECT_GT(globe.Call("ScreenToScene", pixel)["Y"].Number(), 47.05);  // the plain, beyond
}

TEST_F(TerrainFollowing, DraggingTheGroundKeepsTheGrabbedPlaceOfTheTerrainUnderThePointer) {
  LookFromTheSide();
  const Script from = Pixel(10, 47, kTop);
  // Pointer events take whole pixels, hence the tolerance of 2 at the end.
  const int x = static_cast<int>(from["X"].Number());
  const int y = static_cast<int>(from["Y"].Number());
  const Script top = globe.Call("ScreenToScene", from);
  Drag(FB::MouseButtonEvent::kLeft, x, y, x + 60, y + 40);
  // The place is put at kTop again, because the point must be found where the hill is drawn, not
  // where it would be on the plain.
  const Values pixel = PixelOf(Point(top["X"].Number(), top["Y"].Number(), kTop));
  EXPECT_NEAR(pixel[0].Number(), x + 60, 2);
  EXPECT_NEAR(pixel[1].Number(), y + 40, 2);
}

TEST_F(TerrainFollowing, AMarkerDrawnWithThePointerLandsOnTheTerrainUnderIt) {
  LookFromTheSide();
  globe.Set("Action", 9);
  // The marker is placed on the slope, where a pointer that missed the hill would give a place
  // well to the north.
  const Script pixel = Pixel(10.03, 46.93, HeightAt(10.03, 46.93));
  Click(static_cast<int>(pixel["X"].Number()), static_cast<int>(pixel["Y"].Number()));
  const Script drawn = globe["MemoryLayer"].Call("GetAllFeatures").Call("Item", 0)["Geometry"];
  EXPECT_NEAR(drawn["X"].Number(), 10.03, 0.003);
  EXPECT_NEAR(drawn["Y"].Number(), 46.93, 0.003);
}

TEST_F(TerrainFollowing, TheStatusBarTellsOfTheTerrainUnderThePointer) {
  Look(10, 47, 40'000, 80);  // with the plain behind the bar
  globe["StatusBar"].Set("Visible", true);
  const Script pixel = Pixel(10, 47, kTop);
  Send(FB::MouseMoveEvent{static_cast<int>(pixel["X"].Number()), static_cast<int>(pixel["Y"].Number())});
  const Picture raised = Paint();
  // The pointer does not move between the two pictures. The bottom 20 rows can thus differ only by
  // what the bar says of the ground.
  hill.Set("Visible", false);
  const Picture flat = Paint();
  int changed = 0;
  for (int y = 280; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) changed += raised.At(x, y).DistanceTo(flat.At(x, y)) > 30;
  }
  EXPECT_GT(changed, 50);
}

TEST_F(TerrainFollowing, TheLockedEyeStaysAboveTheTerrainInJumpsAndFlights) {
  // Looking east, level, at the plain beyond the hill from inside its top.
  const Script inside = View(10.3, 47, 22'800, 90, 90);
  const auto clearance = [&] {
    const KyC::KyPoint3d eye = Eye();
    return eye.z - globe.Call("GetZ", eye.x, eye.y).Number();
  };
  globe.Call("JumpToCameraState", inside);
  EXPECT_GT(clearance(), 0);
  // Goes elsewhere first, so that the flight has a way to cover. The wait lets it end.
  Look(10.5, 47, 50'000);
  globe.Call("FlyToCameraState", inside);
  Wait(6);
  EXPECT_GT(clearance(), 0);

  globe.Set("UnderGroundLocked", false);
  globe.Call("JumpToCameraState", inside);
  // Without the lock the eye stays where it was put, about 2000 metres under the ground, well past
  // half the hill's height.
  EXPECT_LT(clearance(), -kTop / 2);
}

TEST_F(TerrainFollowing, AFlightToAPlaceOnTheGroundLooksAtTheTerrainThere) {
  globe.Call("FlyToPosition1", Point(10, 47), 0, 0, 30, 5000);
  Wait(6);
  // The altitude is that of the place looked at: the top itself here, and 100 metres above it for
  // the jump below.
  EXPECT_NEAR(Now("Altitude"), kTop, 1);
  globe.Call("JumpToPosition", Point(10, 47, 100), 2, 5000);  // above the ground
  EXPECT_NEAR(Now("Altitude"), kTop + 100, 1);
}

TEST_F(TerrainFollowing, ALineOnTheGroundCrossesTheHillOverItsTop) {
  const Script pen = Create("SimpleLineStyle3D").Set("LineColor", Color(255, 0, 0)).Set("LineWidth", 5);
  // The line has just its two ends, both out on the plain, so it must be bent between them to
  // follow the hill.
  Show(Shape("GeoPolyline3D", {{{9.7, 47, 0}, {10.3, 47, 0}}}).Set("Style", pen));
  LookFromTheSide();
  Picture picture = Paint();
  EXPECT_TRUE(IsRed(ColorAt(picture, 10, 47, kTop))) << ColorAt(picture, 10, 47, kTop);
  // The place on the plain below the top is seen through the hill's near side, where no line runs.
  EXPECT_FALSE(IsRed(ColorAt(picture, 10, 47, 0)));  // inside the hill
  EXPECT_FALSE(IsRed(ColorAt(picture, 9.9, 47, 0)));

  hill.Set("Visible", false);
  picture = Paint();
  EXPECT_TRUE(IsRed(ColorAt(picture, 10, 47, 0)));
}

TEST_F(TerrainFollowing, APolygonOnTheGroundIsDrapedOverTheHill) {
  const Script fill =
      Create("SimplePolygonStyle3D").Set("FillColor", Color(0, 0, 255)).Set("OutlineVisible", false);
  // The corners are 0.042° from the middle, so the square lies wholly on the level top, and the
  // probe at 46.975° is just inside its southern edge.
  Show(Shape("GeoPolygon3D", {{{9.97, 46.97, 0}, {10.03, 46.97, 0}, {10.03, 47.03, 0}, {9.97, 47.03, 0}}})
           .Set("Style", fill));
  LookFromTheSide();
  const Picture picture = Paint();
  EXPECT_TRUE(IsBlue(ColorAt(picture, 10, 47, kTop))) << ColorAt(picture, 10, 47, kTop);
  EXPECT_TRUE(IsBlue(ColorAt(picture, 10, 46.975, kTop)));
}

TEST_F(TerrainFollowing, AMarkerOnTheGroundSitsAtTheHillsHeightAndOneAboveItCountsFromThere) {
  LookFromTheSide();
  // With mode 0 the marker is expected at 2000 metres, with mode 2 and a height of 300 at 2300.
  for (const auto& [mode, height] : std::vector<std::pair<int, double>>{{0, 0}, {2, 300}}) {
    // Takes the first marker away, so that the second hit cannot be on it.
    globe["MemoryLayer"].Call("RemoveAllFeature");
    Show(Create("GeoMarker")
             .Set("Position", Point(10, 47, height))
             .Set("AltitudeMode", mode)
             .Set("Text", "top"));
    // The hit is looked for among what has been drawn, so a frame comes first.
    Paint();
    const Script pixel = Pixel(10, 47, kTop + height);
    const Script hit = globe.Call("HitTest2", pixel["X"], pixel["Y"], false, true, 4);
    ASSERT_NE(hit, kNull) << mode;
    EXPECT_NEAR(hit["Point"]["Z"].Number(), kTop + height, 1) << mode;
  }
}

}  // namespace
