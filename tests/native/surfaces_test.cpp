// Polygons, extrusions, water and ground overlays, as they are drawn.

#include <fstream>

#include "tests/native/camera_fixture.h"

namespace {

constexpr int kAbsolute = 1;
// Red and green in its upper quarters, blue and clear in the lower.
const std::string kImage = TEST_FILES "/quarters.png";

// In the Gulf of Guinea, where a thousandth of a degree is 111 metres.
class Surfaces : public CameraFixture {
 protected:
  // The radius is half a side in degrees, so 0.001 gives a square some 222 metres wide. The ring
  // starts in the south-west, runs counterclockwise and does not repeat its first corner.
  static Places Square(double radius, double z = 0) {
    return {{-radius, -radius, z}, {radius, -radius, z}, {radius, radius, z}, {-radius, radius, z}};
  }

  Script Fill(const Script& color) {
    return Create("SimplePolygonStyle3D").Set("FillColor", color).Set("OutlineVisible", false);
  }
  Script Red(const std::vector<Places>& rings) {
    return Shape("GeoPolygon3D", rings).Set("Style", Fill(red));
  }
  Script Rising(double value) { return Create("ExtrudeStyle").Set("ExtrudeValue", value); }

  // Red, green, or neither: lighting and haze may change the shade.
  char HueAt(double longitude, double latitude, double height = 0) {
    // Every call paints a new frame, so a setting changed between two calls is seen by the second.
    // A colour counts when it leads both others by more than 60: (200, 90, 80) is 'r', while (200,
    // 180, 180) is '-', as is blue.
    const Rgb seen = ColorAt(Paint(), longitude, latitude, height);
    if (seen.red > std::max(seen.green, seen.blue) + 60) return 'r';
    return seen.green > std::max(seen.red, seen.blue) + 60 ? 'g' : '-';
  }

  Script Load(const std::string& geoJson) {
    // The process id keeps test runs that share the temporary folder apart.
    const std::string path = testing::TempDir() + "orvane_surfaces_" + std::to_string(getpid());
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before Add1 reads it.
    std::ofstream(path) << geoJson;
    Script layer = globe["Layers"].Call("Add1", path);
    std::remove(path.c_str());
    return layer;
  }

  const Script red = Color(255, 0, 0);
  const Script green = Color(0, 255, 0);
};

TEST_F(Surfaces, APolygonHasHolesIslandsAndOutlines) {
  Look(0, 0, 1500);
  // The second ring is a hole in the first, and the third is an island, a triangle to the east of
  // both.
  const Script style =
      Show(Red({Square(0.002),
                Square(0.001),
                {{0.003, 0, 0}, {0.005, 0.001, 0}, {0.005, -0.001, 0}}}))["Geometry"]["Style"];
  const auto hues = [&] {
    // The middle of the hole, its eastern edge, the band between hole and outer ring, and the
    // island.
    return std::string{HueAt(0, 0), HueAt(0.001, 0), HueAt(0.0015, 0), HueAt(0.0044, 0)};
  };
  style.Set("OutlineVisible", true)["OutlineStyle"].Set("LineColor", green).Set("LineWidth", 5);
  EXPECT_EQ(hues(), "-grr");
  style.Set("Fill", false);
  EXPECT_EQ(hues(), "-g--");
}

TEST_F(Surfaces, AFillOnTheGroundIsHiddenByTheEarthAndExactFromCloseBy) {
  Show(Red({Square(3)}));
  Look(180, 0, 2e7);
  EXPECT_EQ(HueAt(0, 0), '-');
  // From 20 metres away, the two probes lie about a metre to either side of the square's edge at
  // 3° E.
  Look(3, 0, 20);
  EXPECT_EQ((std::string{HueAt(2.99999, 0), HueAt(3.00001, 0)}), "r-");
}

TEST_F(Surfaces, ARingCutToThePoleFillsTheCapWithoutALineAlongTheCut) {
  // The ring runs down the date line to the pole and back up. Those stretches only close the ring
  // on a flat map, and are no border of the cap.
  const Script cap = Red({{{-180, -84, 0},
                           {-90, -70, 0},
                           {0, -70, 0},
                           {90, -70, 0},
                           {180, -84, 0},
                           {180, -87, 0},
                           {180, -90, 0},
                           {0, -90, 0},
                           {-180, -90, 0},
                           {-180, -84, 0}}});
  cap["Style"].Set("OutlineVisible", true)["OutlineStyle"].Set("LineColor", green).Set("LineWidth", 5);
  Show(cap);
  Look(0, -89, 6e6);
  // The cap at 75° S, the pole, the cut itself, the real border where it meets the date line at
  // 84° S, and a place outside. Green at the third would be a line along the cut.
  EXPECT_EQ((std::string{HueAt(0, -75), HueAt(0, -90), HueAt(180, -87), HueAt(180, -84), HueAt(180, -80)}),
            "rrrg-");
}

TEST_F(Surfaces, AnUprightPolygonIsHiddenOnlyWithTheDepthTest) {
  const auto upright = [&](double y) {
    // A wall with a notch in its top, 200 metres high at the sides and 80 in the middle. At height
    // 150 the middle is therefore empty, while at 0.0009 the top is at 80 + 0.9 * 120 = 188 metres
    // and the probe finds red.
    return Red({{{-0.001, y, 0}, {0.001, y, 0}, {0.001, y, 200}, {0, y, 80}, {-0.001, y, 200}}})
        .Set("AltitudeMode", kAbsolute);
  };
  Look(0, 0, 900, 85);
  Show(upright(0));
  EXPECT_EQ((std::string{HueAt(0, 0, 50), HueAt(0, 0, 150), HueAt(0.0009, 0, 150)}), "r-r");
  // This one stands 0.0001°, some 11 metres, farther from the eye.
  const Script behind = Show(upright(0.0001).Set("Style", Fill(green)));
  EXPECT_EQ(HueAt(0, 0, 50), 'r');
  behind["Geometry"]["Style"].Set("UsingDepthTest", false);
  EXPECT_EQ(HueAt(0, 0, 50), 'g');
}

TEST_F(Surfaces, EachExtrudeSettingShapesTheBuilding) {
  Look(0, 0, 1500, 60);
  // The floor lies at 100 metres and the walls rise 200 from there, so the probes at 280 and 290
  // are just below the roof at 300.
  const Script building = Red({Square(0.001, 100)}).Set("AltitudeMode", kAbsolute);
  // Setting, value, and the hues on the floor, high on the front wall, and at the back of the roof.
  const std::tuple<const char*, Script, const char*> cases[] = {
      {"ExtrudeValue", 200, "rrr"},      {"ExtrudeValue", NAN, "r--"},
      {"ExtrudeType", 1, "rr-"},         {"BodyStyle", Fill(green), "ggr"},
      {"TailStyle", Fill(green), "rrg"}, {"BodyPartVisible", false, "r-r"}};
  for (const auto& [name, value, hues] : cases) {
    // The whole style is made anew for each case, so that settings do not add up.
    const Script shown = Show(building.Set("ExtrudeStyle", Rising(200).Set(name, value)));
    EXPECT_EQ((std::string{HueAt(0, 0, 100), HueAt(0, -0.001, 280), HueAt(0, 0.0013, 290)}), hues) << name;
    shown.Call("Delete");
  }
  const Script roofless = Show(
      building.Set("ExtrudeStyle", Rising(200).Set("BodyStyle", Fill(green)).Set("TailPartVisible", false)));
  EXPECT_EQ(HueAt(0, 0.0013, 290), 'g');  // the inside of the back wall
  roofless.Call("Delete");
  // Tail is the roof, as the green one above shows, and head is the floor: without body and head
  // the floor's probe finds nothing.
  Show(building.Set("ExtrudeStyle", Rising(200).Set("BodyPartVisible", false).Set("HeadPartVisible", false)));
  EXPECT_EQ(HueAt(0, 0, 100), '-');
}

TEST_F(Surfaces, AFieldReplacesTheExtrudeValue) {
  Look(0, 0, 1500, 60);
  Load(R"({"type": "Feature", "properties": {"floors": 300},
           "geometry": {"type": "Polygon", "coordinates": [[[-0.001, 0], [0.001, 0], [0, 0.001], [-0.001, 0]]]}})")
      .Call("GetFeatureByIndex", 0)["Geometry"]
      .Set("Style", Fill(red))
      .Set("ExtrudeStyle", Rising(10).Set("ExtrudeField", "floors"));
  // The field gives 300 metres. With the value of 10 the probe at 280 would already be empty.
  EXPECT_EQ((std::string{HueAt(0, 0, 280), HueAt(0, 0, 420)}), "r-");
}

TEST_F(Surfaces, ALineRisesAsAWallAndAPointAsAPole) {
  Look(0, 0, 1000, 70);
  const Script line = Create("SimpleLineStyle3D").Set("LineColor", green).Set("LineWidth", 5);
  Show(Shape("GeoPolyline3D", {{{-0.003, 0, 0}, {-0.001, 0, 0}}})
           .Set("Style", line)
           .Set("ExtrudeStyle", Rising(200).Set("BodyStyle", Fill(red))));
  Show(Create("GeoPoint3D")
           .Set("Style", Create("SimplePointStyle3D").Set("PointColor", red))
           .Set("ExtrudeStyle", Rising(200).Set("BodyStyle", line)));
  // On top of the red wall runs the line itself, raised to 200 metres. The pole has the colours
  // the other way round, with the point at its top.
  EXPECT_EQ((std::string{HueAt(-0.002, 0, 100), HueAt(-0.002, 0, 200), HueAt(-0.002, 0, 230)}), "rg-");
  EXPECT_EQ((std::string{HueAt(0, 0, 100), HueAt(0, 0, 202), HueAt(0, 0, 230)}), "gr-");
}

TEST_F(Surfaces, EachWaterSettingChangesThePicture) {
  Look(0, 0, 150, 60);
  // Waves at different speeds differ only once some time has passed.
  Wait(2);
  const auto pictureOf = [&](const Script& water) {
    globe["MemoryLayer"].Call("RemoveAllFeature");
    Show(water);
    return Paint();
  };
  const Script plain = Shape("GeoWater", {Square(0.002)});
  const Picture usual = pictureOf(plain);
  const std::pair<const char*, Script> changes[] = {
      {"WaveSpeedX", 3},        {"WaveSpeedY", 3},     {"WaveWidth", 60},      {"WaterColor", red},
      {"ReflectColor", red},    {"RefractColor", red}, {"LightType", 1},       {"LightType", 2},
      {"ReflectSky", false},    {"UseWaveLOD", false}, {"TimerInterval", 1e9}, {"WaveNormalImage", kImage},
      {"WaveDuDvImage", kImage}};
  for (const auto& [name, value] : changes) {
    // The clone takes the setting, so plain stays as it was for the next case.
    EXPECT_GT(pictureOf(plain.Call("Clone").Set(name, value)).CountDifferences(usual, 3), 100) << name;
  }
  // An image that cannot be read leaves the usual waves. With a tolerance of 0 this also needs the
  // waves to stand still between two paintings.
  EXPECT_EQ(pictureOf(plain.Set("WaveNormalImage", "missing.png")).CountDifferences(usual, 0), 0);
}

TEST_F(Surfaces, WavesKeepTheSceneDrawingOnlyWhileTheyPlay) {
  Look(0, 0, 150);
  const Script water = Show(Shape("GeoWater", {Square(0.002)}))["Geometry"];
  const auto framesInThreeTicks = [&] {
    // Two ticks go by uncounted, so that frames still owed to Show or Stop do not mix with those
    // the waves ask for.
    Tick();
    Tick();
    const int before = window->GetFramesPresented();
    for (int i = 0; i < 3; ++i) Tick();
    return window->GetFramesPresented() - before;
  };
  EXPECT_EQ(framesInThreeTicks(), 3);
  water.Call("Stop");
  EXPECT_EQ(framesInThreeTicks(), 0);
}

TEST_F(Surfaces, AnOverlayLiesNorthUpOverTheDateLineBesideOneWithoutItsImage) {
  const auto overlay = [](const std::string& image) {
    // From 179 to -179 the ring is 2 degrees wide across the date line, not 358. Both overlays
    // cover the same place, and the one without its image must not hide the other.
    return R"({"type": "Feature", "orvane": {"kind": 306, "imagePath": ")" + image + R"("}, "geometry":
               {"type": "Polygon", "coordinates": [[[179, 1], [-179, 1], [-179, 3], [179, 3], [179, 1]]]}})";
  };
  const Script layer = Load(R"({"type": "FeatureCollection", "features": [)" + overlay(kImage) + "," +
                            overlay("missing.png") + "]}");
  Look(180, 2, 5e5);
  const auto hues = [&] {
    // Upper left, upper right, lower left and outside. The third is blue, for which HueAt gives
    // '-'.
    return std::string{HueAt(179.5, 2.5), HueAt(-179.5, 2.5), HueAt(179.5, 1.5), HueAt(178.9, 2.5)};
  };
  EXPECT_EQ(hues(), "rg--");
  layer.Set("Opaque", 10);
  EXPECT_EQ(hues(), "----");
}

}  // namespace
