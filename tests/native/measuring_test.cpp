// Measuring with the scene's rulers: their settings, the mouse in the measuring actions, what they show, and
// how their numbers compare with a reference geodesic library.

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/common/geodesy.h"
#include "engine/globe/measure_text.h"
#include "tests/native/plate_fixture.h"
#include "tests/native/pointer_fixture.h"

namespace {

using KyC::KyPoint3d;

// Act sends these as plain integers to the scene's "Action" property, so each enumerator must keep
// its number.
enum Action { kDistance = 3, kArea = 4, kHeight = 5, kTrackPolyline = 6, kTrackPolygon = 7 };

// Pixels, x before y. Joined in the order A, B, C, D they make a convex ring that does not cross
// itself, which the area comparisons rely on.
constexpr Pixel kA{100, 200};
constexpr Pixel kB{220, 230};
constexpr Pixel kC{180, 110};
constexpr Pixel kD{60, 90};

// The answer of one of the reference tools, given lines of input.
std::string RunTool(const std::string& command, const std::string& input) {
  // The input goes through a file because popen is opened for reading here. The process id keeps
  // test processes that run at the same time from overwriting each other's input.
  const std::string path = testing::TempDir() + "orvane_reference_input_" + std::to_string(getpid());
  KyC::KyFile::Write(path, input);
  FILE* pipe = popen((command + " < " + path).c_str(), "r");
  // If this fails, the guards below skip the null pipe and empty text is returned. A missing tool
  // usually gets past this check, since the shell itself starts, and it also ends in empty text.
  EXPECT_TRUE(pipe) << command;
  std::string output;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // pclose waits for the command to end, so the input file is no longer needed when it is removed.
  if (pipe) pclose(pipe);
  std::remove(path.c_str());
  return output;
}

// Latitude comes first, the reverse of the point's x, y order: {10, 20} becomes "20 10 ".
// Seventeen digits carry a double without loss, and the trailing space lets two places share one
// line.
std::string LatLon(const KyPoint3d& place) {
  std::ostringstream text;
  text.precision(17);
  text << place.y << ' ' << place.x << ' ';
  return text.str();
}

// Along the ellipsoid, by the reference.
double ReferenceLength(const std::vector<KyPoint3d>& path) {
  double total = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    std::istringstream answer(RunTool("GeodSolve -i -p 9", LatLon(path[i - 1]) + LatLon(path[i]) + '\n'));
    double azimuth1 = 0;
    double azimuth2 = 0;
    // If the output ends early this stays NAN and makes the total NAN. A comparison with NAN
    // fails, so a tool that gave no answer cannot pass for a length of 0.
    double length = NAN;
    answer >> azimuth1 >> azimuth2 >> length;
    total += length;
  }
  return total;
}

// Inside the ring, by the reference, which takes the smaller part.
double ReferenceArea(const std::vector<KyPoint3d>& ring) {
  std::string input;
  for (const KyPoint3d& place : ring) input += LatLon(place) + '\n';
  std::istringstream answer(RunTool("Planimeter -p 3", input));
  double count = 0;
  double perimeter = 0;
  double area = NAN;
  answer >> count >> perimeter >> area;
  // The sign of the answer depends on the direction round the ring; without it, clockwise and
  // counterclockwise rings compare alike.
  return std::abs(area);
}

// The tolerance is relative: an expected 10 km allows 1 m. An expected 0 would allow nothing, so
// checks against zero use other macros.
void ExpectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-4) << what;
}

TEST(Geodesy, LengthsAndAreasAgreeWithTheReference) {
  // Places are longitude, then latitude. Over the pole, the shortest line from {0, 89} to {180,
  // 89} spans two degrees of meridian, about 223 km, while following the parallel would take about
  // 350 km.
  const std::pair<const char*, std::vector<KyPoint3d>> paths[] = {
      {"short", {{10, 20}, {10.01, 20.01}}},        {"long", {{-70, 40}, {140, -35}}},
      {"nearly antipodal", {{0, 0}, {179.5, 0.5}}}, {"antipodal on the equator", {{0, 0}, {180, 0}}},
      {"over a pole", {{0, 89}, {180, 89}}},        {"path", {{5, 5}, {60, 30}, {-100, 70}}},
  };
  for (const auto& [name, path] : paths) {
    double length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += KyC::KyGeodesy::LengthBetween(path[i - 1], path[i]);
    ExpectClose(length, ReferenceLength(path), name);
  }

  // The closing edge is implied, not listed. In the large ring, longitudes -100 and 100 are joined
  // the shorter way, 160 degrees across the date line, not 200 degrees through zero.
  const std::pair<const char*, std::vector<KyPoint3d>> rings[] = {
      {"small", {{10, 20}, {10.01, 20}, {10.01, 20.01}, {10, 20.01}}},
      {"square, clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
      {"large", {{-100, -50}, {100, -50}, {100, 60}, {-100, 60}}},
      {"round the north pole", {{10, 80}, {100, 80}, {-170, 80}, {-80, 80}}},
      {"round the south pole", {{0, -60}, {120, -60}, {-120, -60}}},
      {"across the date line", {{170, 10}, {-170, 10}, {-170, 20}, {170, 20}}},
  };
  for (const auto& [name, ring] : rings)
    ExpectClose(KyC::KyGeodesy::AreaInside(ring), ReferenceArea(ring), name);
}

TEST(Geodesy, ASpaceLengthIsTheStraightLineOnTheEllipsoid) {
  // Two places on the equator, a quarter turn apart, and one straight above the other.
  EXPECT_NEAR(KyC::KyGeodesy::SpaceLengthBetween({0, 0}, {90, 0}), std::sqrt(2) * 6378137, 1e-6);
  // The third coordinate is a height in metres along the vertical of the place, so here the answer
  // is just 350 - 100.
  EXPECT_NEAR(KyC::KyGeodesy::SpaceLengthBetween({30, 45, 100}, {30, 45, 350}), 250, 1e-6);
  // The poles are nearer the middle than the equator.
  EXPECT_NEAR(KyC::KyGeodesy::SpaceLengthBetween({0, 90}, {0, -90}), 2 * 6356752.314245, 1e-3);
}

TEST(MeasureText, AReadingHasThreeFiguresAndItsUnit) {
  // Each row is metres, value mode, text. Mode 0 picks the unit by size, 1 keeps metres and 2
  // keeps kilometres; the unknown 7 behaves like 0. Whole digits are not rounded away, so 1234 in
  // mode 1 stays "1234 m", and 230 m in mode 2 stops at two decimals.
  const std::tuple<double, int, std::string> lengths[] = {
      {230, 0, "230 m"},   {1234, 0, "1.23 km"}, {12345, 0, "12.3 km"}, {3.456, 0, "3.46 m"},
      {1234, 1, "1234 m"}, {230, 2, "0.23 km"},  {230, 7, "230 m"},     {999.4, 0, "999 m"},
  };
  for (const auto& [metres, mode, text] : lengths) EXPECT_EQ(KyC::LengthText(metres, mode), text);
  EXPECT_EQ(KyC::AreaText(4.5e6, 0), "4.50 km²");
  EXPECT_EQ(KyC::AreaText(5e4, 0), "50000 m²");
  EXPECT_EQ(KyC::AreaText(5e4, 2), "0.05 km²");
}

class Measuring : public PointerFixture<PlateFixture> {
 protected:
  // All the pixels above are meant for this view. GroundOf asks the scene as it stands, so a test
  // that calls Look again gets other places for the same pixels.
  Measuring() { Look(10, 20, 1e5); }

  void Act(Action action) { globe.Set("Action", static_cast<int>(action)); }

  // The height is set to 0 whatever the scene answers, so reference lengths and chords run between
  // places on the ellipsoid itself.
  KyPoint3d GroundOf(const Pixel& pixel) {
    const Script place = GroundAt(pixel[0], pixel[1]);
    return {place["X"].Number(), place["Y"].Number(), 0};
  }
  std::vector<KyPoint3d> GroundOf(const std::vector<Pixel>& pixels) {
    std::vector<KyPoint3d> places;
    places.reserve(pixels.size());
    for (const Pixel& pixel : pixels) places.push_back(GroundOf(pixel));
    return places;
  }

  // The ruler is fetched anew for each reading, so these helpers see what the scene holds, not
  // what one wrapper might remember. An argument of 0 measures along the ellipsoid, 1 straight
  // through space.
  double Total(int space = 0) { return globe["RulerDistance"].Call("GetTotalLength", space).Number(); }
  double Area(int overTerrain = 0) { return globe["RulerArea"].Call("GetArea", overTerrain).Number(); }
  double Height(int space = 0) { return globe["RulerHeight"].Call("GetHeight", space).Number(); }
};

TEST_F(Measuring, SettingsStartOffAndEveryWrapperReachesTheSameRuler) {
  EXPECT_EQ((Values{globe.Call("GetSpaceDistanceMeasure"), globe.Call("GetSpaceAreaMeasure"),
                    globe.Call("GetSpaceHeightMeasure")}),
            (Values{false, false, false}));
  const Script distance = globe["RulerDistance"];
  EXPECT_EQ((Values{distance["MeasureMode"], distance["ValueMode"], globe["RulerArea"]["ValueMode"],
                    globe["RulerHeight"]["SpaceMeasure"]}),
            (Values{0, 0, 0, false}));
  // Two reads give two wrappers that do not compare equal, so a setting made through one can reach
  // the other only through the shared ruler behind them.
  EXPECT_FALSE(distance == globe["RulerDistance"]);

  globe.Call("SetSpaceHeightMeasure", true);
  EXPECT_EQ(globe["RulerHeight"]["SpaceMeasure"], true);
  globe["RulerArea"].Set("SpaceMeasure", true);
  EXPECT_EQ(globe.Call("GetSpaceAreaMeasure"), true);
  globe.Call("SetSpaceDistanceMeasure", true);
  EXPECT_EQ((Values{globe.Call("GetSpaceDistanceMeasure"), globe.Call("GetSpaceAreaMeasure")}),
            (Values{true, true}));

  // Numbers pass as they are, whatever they mean.
  distance.Set("MeasureMode", -3).Set("ValueMode", 42);
  EXPECT_EQ((Values{globe["RulerDistance"]["MeasureMode"], globe["RulerDistance"]["ValueMode"]}),
            (Values{-3, 42}));
  // An unknown space argument is accepted too; with nothing measured the length is 0.
  EXPECT_EQ(globe["RulerDistance"].Call("GetCurLength", -5), 0);
  // The argument of GetArea is required, and leaving it out raises a script error.
  EXPECT_NE(ErrorOf([&] { globe["RulerArea"].Call("GetArea"); }), "no error");
}

TEST_F(Measuring, ADistanceFollowsThePointerUntilTheDoubleClick) {
  Act(kDistance);
  ClickAt(kA);
  ClickAt(kB);
  // The pointer acts as a provisional last place: the live path is A, B, C although C was never
  // clicked.
  HoverAt(kC);
  const Script ruler = globe["RulerDistance"];
  ExpectClose(ruler.Call("GetTotalLength", 0).Number(), ReferenceLength(GroundOf({kA, kB, kC})), "live");
  ExpectClose(ruler.Call("GetCurLength", 0).Number(), ReferenceLength(GroundOf({kB, kC})), "live segment");

  // The double click puts D where the provisional C was, so the fixed path is A, B, D. The hover
  // after it must change nothing.
  DoubleClickAt(kD);
  HoverAt(kC);
  const std::vector<KyPoint3d> path = GroundOf({kA, kB, kD});
  const double along = ReferenceLength(path);
  ExpectClose(Total(), along, "fixed");
  ExpectClose(ruler.Call("GetCurLength", 0).Number(), ReferenceLength(GroundOf({kB, kD})), "last segment");
  ExpectClose(ruler.Call("GetHoriLength").Number(), along, "horizontal");
  EXPECT_EQ(ruler.Call("GetVertiLength"), 0);
  // Through space, a chord is a little shorter; the flat ground is as long as the ellipsoid.
  const double chords = KyC::KyGeodesy::SpaceLengthBetween(path[0], path[1]) +
                        KyC::KyGeodesy::SpaceLengthBetween(path[1], path[2]);
  EXPECT_NEAR(Total(1), chords, 1e-6);
  EXPECT_LT(Total(1), Total(0));
  // Zero, negative and tiny steps must still come back with the full length, neither dividing by
  // zero nor walking the path in billions of pieces.
  for (const double step : {100.0, 0.0, -1.0, 1e-9}) {
    EXPECT_NEAR(ruler.Call("GetTotalGroundLength", step).Number(), Total(), 1e-6) << step;
  }

  // The next click begins anew.
  ClickAt(kC);
  // A single place has no length yet, and 0 also shows that the finished path has been dropped.
  EXPECT_EQ(Total(), 0);
  HoverAt(kD);
  ExpectClose(Total(), ReferenceLength(GroundOf({kC, kD})), "anew");
}

TEST_F(Measuring, ASegmentEndsAtItsSecondPlace) {
  Act(kDistance);
  // In mode 1 the second click finishes the measurement without a double click, so the hover at C
  // adds no leg.
  globe["RulerDistance"].Set("MeasureMode", 1);
  ClickAt(kA);
  ClickAt(kB);
  HoverAt(kC);
  ExpectClose(Total(), ReferenceLength(GroundOf({kA, kB})), "segment");
}

TEST_F(Measuring, AnAreaIsInsideItsPlacesAndThePointer) {
  Act(kArea);
  ClickAt(kA);
  ClickAt(kB);
  // The pointer still rests on B, so there are two distinct places and nothing is enclosed until
  // it moves on to C.
  EXPECT_EQ(Area(), 0);
  HoverAt(kC);
  ExpectClose(Area(), ReferenceArea(GroundOf({kA, kB, kC})), "live");
  ClickAt(kC);
  DoubleClickAt(kD);
  HoverAt(kA);
  const double area = ReferenceArea(GroundOf({kA, kB, kC, kD}));
  ExpectClose(Area(), area, "fixed");
  // The terrain is flat for now.
  ExpectClose(Area(1), area, "over the terrain");
}

TEST_F(Measuring, AHeightRunsFromTheGroundToWhatThePointerMeets) {
  Look(0, 0, 100'000);
  // The plate is enlarged 300 times and lifted to 5000 m, which altitude mode 1 takes into
  // account, so the pointer can meet something well above the ground.
  Script model = Plate().Set("Position", Point(0, 0, 5000)).Set("AltitudeMode", 1);
  for (const char* axis : {"ScaleX", "ScaleY", "ScaleZ"}) model.Set(axis, 300);
  Show(model);
  const Pixel ground{60, 60};
  const Pixel onModel{200, 150};
  const Script hit = globe.Call("HitTest2", onModel[0], onModel[1], false, false, 0)["Point"];
  const KyPoint3d top{hit["X"].Number(), hit["Y"].Number(), hit["Z"].Number()};
  // Stops here if the pixel missed the model. With a hit on the ground, top.z would be near 0 and
  // the height checks below would prove nothing.
  ASSERT_GT(top.z, 4000);

  Act(kHeight);
  ClickAt(ground);
  HoverAt(onModel);
  EXPECT_NEAR(Height(), top.z, 1e-6);
  // The second place ends it.
  ClickAt(onModel);
  HoverAt(ground);
  EXPECT_NEAR(Height(), top.z, 1e-6);
  EXPECT_NEAR(Height(1), KyC::KyGeodesy::SpaceLengthBetween(GroundOf(ground), top), 1e-6);

  // The double click's first click ends it, and the second begins nothing.
  ClickAt(ground);
  // This click starts a new measurement, which resets the height to 0. The next check relies on
  // it: if the second half of the double click began another one, the height would again read 0.
  EXPECT_EQ(Height(), 0);
  DoubleClickAt(onModel);
  EXPECT_NEAR(Height(), top.z, 1e-6);
}

TEST_F(Measuring, APlaceOnALargeAreaOnTheGroundLiesOnTheGround) {
  // A flat face two degrees wide would sink far below the curved ground: 111 km from its edge to
  // its middle gives about 111² / (2 × 6371), nearly 1 km. Both clicks fall on the polygon, and
  // both must still be at ground height.
  Show(Shape("GeoPolygon3D", {{{9, 19, 0}, {11, 19, 0}, {11, 21, 0}, {9, 21, 0}}}));
  Act(kHeight);
  ClickAt(kA);
  ClickAt(kD);
  EXPECT_NEAR(Height(), 0, 1e-3);
}

TEST_F(Measuring, EscapeAndAnotherActionDropAMeasurementInTheMakingButNotAFinishedOne) {
  Act(kDistance);
  ClickAt(kA);
  HoverAt(kB);
  EXPECT_GT(Total(), 0);
  Escape();
  EXPECT_EQ(Total(), 0);
  ClickAt(kA);
  HoverAt(kB);
  Act(kArea);
  EXPECT_EQ(Total(), 0);

  Act(kDistance);
  // Trace leaves a finished measurement, unlike the click and hover above, so changing the action
  // and pressing Escape must both spare it.
  Trace({kA, kB});
  const double finished = Total();
  Act(kArea);
  Escape();
  EXPECT_EQ(Total(), finished);
}

TEST_F(Measuring, ClearForgetsTheMeasurementsAndTheirFigures) {
  const Picture before = Paint();
  Act(kDistance);
  Trace({kA, kB});
  Act(kArea);
  Trace({kA, kB, kC});
  Act(kHeight);
  ClickAt(kD);
  ClickAt(kC);
  const Picture measured = Paint();
  const Pixel between{(kA[0] + kB[0]) / 2, (kA[1] + kB[1]) / 2};
  EXPECT_GT(measured.At(between[0], between[1]).DistanceTo(before.At(between[0], between[1])), 40);
  // The reading shows above the last place, right of where the line comes in.
  const Picture distanceOnly = [&] {
    globe["RulerArea"].Call("Clear");
    return Paint();
  }();
  int label = 0;
  // B is at (220, 230), so this searches x from 224 to 249 and y from 200 to 221, 572 pixels in
  // all. The line arrives from the left and stays out of that box.
  for (int y = kB[1] - 30; y < kB[1] - 8; ++y) {
    for (int x = kB[0] + 4; x < kB[0] + 30; ++x)
      label += distanceOnly.At(x, y).DistanceTo(before.At(x, y)) > 100 ? 1 : 0;
  }
  EXPECT_GT(label, 30);

  // Through one wrapper, for all others.
  const Script distance = globe["RulerDistance"];
  globe["RulerDistance"].Call("Clear");
  EXPECT_EQ(distance.Call("GetTotalLength", 0), 0);
  globe.Call("ClearMeasure");
  EXPECT_EQ((std::vector{Area(), Height()}), (std::vector{0.0, 0.0}));
  // A tolerance of 0: not one pixel of the lines, fills or readings may remain.
  EXPECT_EQ(Paint().CountDifferences(before, 0), 0);
}

TEST_F(Measuring, AWrapperWhoseSceneIsGoneReadsNothing) {
  const Script distance = globe["RulerDistance"];
  const Script area = globe["RulerArea"];
  // The fixture's window is swapped for a new one, and the plugin moves to it before the old
  // window closes. The two wrappers fetched above still belong to the old scene.
  const auto first =
      std::exchange(window, std::make_shared<Platform::OffscreenWindow>(Platform::WindowSize{80, 60}));
  plugin->SetWindow(window);
  first->Close();
  // Without a scene, readings fall back to 0 or false, except ValueMode, which gives -1.
  EXPECT_EQ(
      (Values{distance["MeasureMode"], distance["ValueMode"], distance.Call("GetHoriLength"),
              distance.Call("GetTotalGroundLength", 10), area["SpaceMeasure"], area.Call("GetArea", 0)}),
      (Values{0, -1, 0, 0, false, 0}));
  // Clearing and setting have no result to compare; it is enough that neither raises an error.
  distance.Call("Clear");
  distance.Set("MeasureMode", 1);
}

TEST_F(Measuring, ATrackedFigureStaysShownUntilItIsCleared) {
  const Picture before = Paint();
  Act(kTrackPolyline);
  Trace({kA, kB});
  Act(kTrackPolygon);
  Trace({kC, kD, {60, 140}});
  const Picture tracked = Paint();
  const auto changed = [&](const Picture& picture, const Pixel& pixel) {
    return picture.At(pixel[0], pixel[1]).DistanceTo(before.At(pixel[0], pixel[1])) > 40;
  };
  // Midpoints of traced edges: (160, 215) on the line and (120, 100) on the polygon's edge from C
  // to D. They lie far enough apart for each figure to be checked alone.
  const Pixel onLine{(kA[0] + kB[0]) / 2, (kA[1] + kB[1]) / 2};
  const Pixel onArea{(kC[0] + kD[0]) / 2, (kC[1] + kD[1]) / 2};
  EXPECT_TRUE(changed(tracked, onLine));
  EXPECT_TRUE(changed(tracked, onArea));

  globe.Call("ClearLastTrackPolygon");
  const Picture lineOnly = Paint();
  EXPECT_TRUE(changed(lineOnly, onLine));
  EXPECT_FALSE(changed(lineOnly, onArea));
  globe.Call("ClearLastTrackPolyline");
  EXPECT_EQ(Paint().CountDifferences(before, 0), 0);
}

}  // namespace
