// The viewshed and view-envelope analyses: their entries through the script names, and what an observer
// beside a ridge sees, as worked out and as drawn.

#include <sstream>

#include "engine/common/file.h"
#include "engine/globe/globe_window.h"
#include "plugin/host/orvane_plugin.h"
#include "tests/native/camera_fixture.h"

namespace {

using KyC::KyPoint3d;

constexpr double kRidge = 10;  // its longitude
constexpr double kRidgeTop = 1000;
constexpr KyPoint3d kObserver{9.95, 47};  // some 3.8 km west of the ridge
// Halfway up the western slope: 0.005° from the top of a slope 0.01° wide, hence half the height.
constexpr KyPoint3d kNearSlope{9.995, 47, kRidgeTop / 2};
constexpr KyPoint3d kBehind{10.03, 47};  // 2.3 km east of the ridge, on the plain
constexpr double kRadius = 8000;
constexpr int kOnGround = 0;

class Analysis : public CameraFixture {
 protected:
  // The tests read colours from painted pictures, so the panel is kept out of them. The globe
  // member is already set when this body runs.
  Analysis() { globe.Set("ControlPanelVisible", false); }
  // Tests that add no ridge have no such file; the removal then fails and its result is ignored.
  void TearDown() override { std::remove(grid_.c_str()); }

  // The cast is not checked at run time, so the fixture's plugin must really be an OrvanePlugin.
  // Through it the tests read the engine's own entries beside what scripts answer.
  KyC::KyGlobe3DScene& Engine() {
    return *static_cast<OrvanePlugin&>(*plugin).GetEngineWindow()->GetGlobe3DScene();
  }
  KyC::KyViewshedAnalysis& Viewshed() { return *Engine().GetViewshedAnalysis(); }
  KyC::KyViewEnvelopeAnalysis& Envelope() { return *Engine().GetViewEnvelopeAnalysis(); }

  // A ridge from north to south along 10° E, of a triangular section 0.02° wide, on a level plain.
  void AddRidge() {
    std::ostringstream grid;
    const int cells = 101;
    const double cellSize = 0.002;
    grid << "ncols " << cells << "\nnrows " << cells << "\nxllcenter 9.9\nyllcenter 46.9\ncellsize "
         << cellSize << "\nNODATA_value -9999\n";
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        // Columns run from 9.9 to 10.1, with the ridge at column 50. Column 49 is 0.002° off and
        // gets 800 m, and from column 45 outward the height is 0.
        const double fromRidge = std::abs(9.9 + column * cellSize - kRidge);
        grid << std::max(0.0, kRidgeTop * (1 - fromRidge / 0.01)) << (column + 1 < cells ? " " : "\n");
      }
    }
    KyC::KyFile::Write(grid_, grid.str());
    ASSERT_NE(globe["Terrains"].Call("Add1", grid_), kNull);
  }

  void AddObserver(const Script& analysis, double radius = kRadius) {
    analysis.Call("Add", kObserver.x, kObserver.y, 0.0, radius, kOnGround);
  }

  Rgb ColorAt(const Picture& picture, const KyPoint3d& place) {
    return Page::ColorAt(picture, place.x, place.y, place.z);
  }

  Script globe = Globe();
  std::string grid_ = testing::TempDir() + "orvane_ridge_" + std::to_string(getpid()) + ".asc";
};

// The margin of 40 keeps grey ground from passing as either colour, as its red and green are
// nearly equal.
bool IsGreen(const Rgb& color) { return color.green > color.red + 40; }
bool IsRed(const Rgb& color) { return color.red > color.green + 40; }

TEST_F(Analysis, WrappersShareTheScenesEntriesAndTheSceneClearsThemAll) {
  AddObserver(globe["ViewEnvelopeAnalysis"]);
  AddObserver(globe["ViewshedAnalysis"]);
  AddObserver(globe["ViewshedAnalysis"]);
  EXPECT_EQ(Viewshed().GetCount(), 2);
  globe["ViewshedAnalysis"].Call("RemoveAll");
  EXPECT_EQ(Viewshed().GetCount(), 0);
  EXPECT_EQ(Envelope().GetCount(), 1);

  const Script envelope = globe["ViewEnvelopeAnalysis"];
  envelope.Call("Add", 20.0, 30.0, 0.0, kRadius, kOnGround);
  // With two entries, 2 is just past the end and -1 before the start, so neither call removes
  // anything.
  envelope.Call("RemoveByIndex", 2);
  envelope.Call("RemoveByIndex", -1);
  ASSERT_EQ(Envelope().GetCount(), 2);
  envelope.Call("RemoveByIndex", 0);  // the first
  ASSERT_EQ(Envelope().GetCount(), 1);
  // The entry left is the one added at 20° E, which shows that index 0 took the older one.
  EXPECT_NEAR(KyC::KyMath::ToPlace(Envelope().GetRays(0)->GetEye()).x, 20, 1e-9);
  envelope.Call("RemoveLast");
  // The first call emptied the list; this one must do nothing on an empty list.
  envelope.Call("RemoveLast");
  EXPECT_EQ(Envelope().GetCount(), 0);

  AddObserver(envelope);
  AddObserver(globe["ViewshedAnalysis"]);
  globe.Call("ClearAnalysis");
  EXPECT_EQ(Envelope().GetCount(), 0);
  EXPECT_EQ(Viewshed().GetCount(), 0);
}

TEST_F(Analysis, AddNeedsFiveArgumentsAndARadiusItCanSampleOrAddsNothing) {
  const Script viewshed = globe["ViewshedAnalysis"];
  EXPECT_EQ(ErrorOf([&] { viewshed.Call("Add", 9.95, 47.0, 0.0, kRadius); }),
            "Error: Argument 5is not optional.");
  // Unlike a missing argument, a radius out of range raises no error: the call simply adds no
  // entry.
  for (const double radius : {0.0, -5.0, 2e6}) viewshed.Call("Add", 9.95, 47.0, 0.0, radius, kOnGround);
  EXPECT_EQ(Viewshed().GetCount(), 0);
}

// Scripts can set these heights but not read them back. The tests below show that the viewshed
// height does take effect.
TEST_F(Analysis, CenterHeightsReadZeroAndTheThreeDAnalysisIsAlwaysNone) {
  for (const char* name : {"EnvelopeAnalysisCenterHeight", "shedAnalysisCenterHeight"}) {
    globe.Set(name, 35.5);
    EXPECT_EQ(globe[name].Number(), 0) << name;
  }
  EXPECT_EQ(globe.Call("GetAnalysis3D"), kNull);
  globe.Call("SetAnalysis3D", kNull);
  EXPECT_EQ(globe.Call("GetAnalysis3D"), kNull);
  EXPECT_NE(ErrorOf([&] { globe.Call("SetAnalysis3D", Point(1, 2)); }), "no error");
}

TEST_F(Analysis, AnObserverBesideARidgeSeesItsNearSlopeAndNotTheGroundBehindIt) {
  AddRidge();
  // Set before the observer is added, since an entry keeps the height it was worked out with.
  globe.Set("shedAnalysisCenterHeight", 10);
  AddObserver(globe["ViewshedAnalysis"]);
  // IsSeen has three answers: seen, hidden, and none for a place outside the analysis.
  EXPECT_EQ(Viewshed().IsSeen(kNearSlope), true);
  EXPECT_EQ(Viewshed().IsSeen(kBehind), false);
  EXPECT_EQ(Viewshed().IsSeen({9.93, 47}), true);          // the plain behind the observer
  EXPECT_EQ(Viewshed().IsSeen({10.2, 47}), std::nullopt);  // beyond the radius

  Look(kRidge, 47, 25'000);
  const Picture picture = Paint();
  // The picture must agree with IsSeen: green where the ground is seen, red where it is hidden.
  EXPECT_TRUE(IsGreen(ColorAt(picture, kNearSlope))) << ColorAt(picture, kNearSlope);
  EXPECT_TRUE(IsRed(ColorAt(picture, kBehind))) << ColorAt(picture, kBehind);
}

TEST_F(Analysis, TheObserverSeesOverTheRidgeOnceRaisedAndWhereverTheDrawnGroundIsLevel) {
  AddRidge();
  globe.Set("shedAnalysisCenterHeight", 10);
  AddObserver(globe["ViewshedAnalysis"]);
  // From 5,000 m, the straight line to kBehind crosses the ridge at 0.03/0.08 of that height, some
  // 1,875 m, well over the top. From 10 m it would cross at about 4 m.
  globe.Set("shedAnalysisCenterHeight", 5000);
  EXPECT_EQ(Viewshed().IsSeen(kBehind), false);  // until it is worked out anew
  globe.Call("RefreshAnalysis");
  EXPECT_EQ(Viewshed().IsSeen(kBehind), true);

  // Worked out while the height is still 5,000 m, so it is the later ReAnalysisLast that brings in
  // the 10 m.
  globe["ViewshedAnalysis"].Call("ReAnalysisAll");
  globe.Set("shedAnalysisCenterHeight", 10);
  globe["ViewshedAnalysis"].Call("ReAnalysisLast");
  EXPECT_EQ(Viewshed().IsSeen(kBehind), false);
  globe.Set("TerrainExra", 0.0);  // as drawn, the ridge is gone
  // Changes to the ground need no call to refresh, unlike a change of the centre height.
  EXPECT_EQ(Viewshed().IsSeen(kBehind), true);
  globe.Set("TerrainExra", 1.0);
  EXPECT_EQ(Viewshed().IsSeen(kBehind), false);
  globe["Terrains"].Call("RemoveAll");
  EXPECT_EQ(Viewshed().IsSeen(kBehind), true);
}

TEST_F(Analysis, TheAltitudeModePutsTheEyeAsItPutsAFeature) {
  AddRidge();
  // From the near slope, 500 m up and 380 m short of the top, an eye must be over some 1,400 m to see behind.
  const std::tuple<int, double, bool> cases[] = {
      {kOnGround, 1100, false},                   // z counts for nothing on the ground
      {1, 1100, false},                           // absolute
      {1, 2000, true},          {2, 1100, true},  // above the ground
      {7, 1100, false},                           // as on the ground
  };
  // The slope is 500 m high here, so 1,100 m above the ground puts the eye at 1,600 m, while an
  // absolute 1,100 m is only 600 m above the slope.
  for (const auto& [mode, z, seen] : cases) {
    globe["ViewshedAnalysis"].Call("Add", kNearSlope.x, kNearSlope.y, z, kRadius, mode);
    EXPECT_EQ(Viewshed().IsSeen(kBehind), seen) << mode << " at " << z;
    // IsSeen takes no entry index, so an observer left from one case could answer for the next.
    globe.Call("ClearAnalysis");
  }
}

TEST_F(Analysis, TheEnvelopeEndsAtTheRidgeEastwardAndAtTheRadiusWestward) {
  AddRidge();
  globe.Set("EnvelopeAnalysisCenterHeight", 10);
  Look(kRidge, 47, 25'000);
  // Painted from the same camera as the later picture, so that the fan accounts for the
  // difference.
  const Picture before = Paint();
  AddObserver(globe["ViewEnvelopeAnalysis"]);
  const std::vector<KyPoint3d> horizon = Envelope().GetHorizon(0);
  // One place for each degree of bearing, clockwise from north, so index 90 is east and 270 is
  // west.
  ASSERT_EQ(horizon.size(), 360u);
  // The tolerance is one cell of the grid.
  EXPECT_NEAR(horizon[90].x, kRidge, 0.002);  // the ridge's top, looking east
  // The height is left out, so that the distance is measured along the ground. Nothing rises to
  // the west, so the radius is what ends the view there.
  EXPECT_NEAR(KyC::KyMath::DistanceBetween(kObserver, {horizon[270].x, horizon[270].y}), kRadius, 1);

  const Picture after = Paint();
  // About 2.3 km west and 1.1 km north of the observer, well within the radius.
  const KyPoint3d underFan{9.92, 47.01};
  EXPECT_GT(ColorAt(after, underFan).green, ColorAt(before, underFan).green + 20);
  // Ground past the ridge lies outside the fan and must keep its colour, give or take a trace.
  EXPECT_LT(ColorAt(after, kBehind).DistanceTo(ColorAt(before, kBehind)), 4);
}

}  // namespace
