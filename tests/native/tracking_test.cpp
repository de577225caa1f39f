// Tracking and drawing figures with the pointer: the actions that set places with clicks.

#include <cmath>
#include <filesystem>

#include "engine/common/file.h"
#include "tests/native/pointer_fixture.h"

namespace {

using Button = FB::MouseButtonEvent;
using Pixels = std::vector<Pixel>;
using Cursor = Platform::Cursor;

// The numbers are what the tests write to the globe's "Action" property and read back from it, so
// they belong to the script interface: renumbering one here would start a different action.
enum Action {
  kTrackPolyline = 6,
  kTrackPolygon = 7,
  kTrackRectangle = 8,
  kMarker = 9,
  kLine = 10,
  kArea = 11
};

// Window pixels, whose y grows downwards: kC lies to the right of kA and above it, so on the
// ground it is north-east of kA. kD lies outside the triangle of kA, kB and kC, which the rubber
// band test needs for a pixel that must not change.
constexpr Pixel kA{100, 200};
constexpr Pixel kB{220, 230};
constexpr Pixel kC{180, 110};
constexpr Pixel kD{60, 90};

// Each test starts from the same view with polyline tracking already on, so a test that calls no
// Act traces a line. Expected places are not written as numbers but asked of the globe through
// GroundOf, for the very pixels that were clicked, so they hold only while the view stays as it
// was at the clicks.
class Shaping : public PointerFixture<> {
 protected:
  Shaping() {
    Look(10, 20, 1e5);
    globe.Set("Action", static_cast<int>(kTrackPolyline));
  }
  // remove_all takes a folder that does not exist as nothing to do, so tests that never call
  // OpenLayer pass through here too.
  void TearDown() override { std::filesystem::remove_all(folder); }

  void Act(Action action) { globe.Set("Action", static_cast<int>(action)); }

  // Longitude and latitude of each place of a point list.
  static std::vector<std::array<double, 2>> PlacesOf(const Script& points) {
    std::vector<std::array<double, 2>> places;
    for (int i = 0; i < points["Count"].Number(); ++i) {
      const Script point = points.Call("Item", i);
      places.push_back({point["X"].Number(), point["Y"].Number()});
    }
    return places;
  }
  // Reads only the first point list of the shape. For an area that is its closed ring, which
  // repeats the first place at the end: three clicks give four places.
  static std::vector<std::array<double, 2>> PlacesOfShape(const Script& shape) {
    return PlacesOf(shape.Call("Item", 0));
  }
  // A pixel that misses the ground gives NaN here, which the sky test relies on.
  std::array<double, 2> GroundOf(const Pixel& pixel) {
    const Script place = GroundAt(pixel[0], pixel[1]);
    return {place["X"].Number(), place["Y"].Number()};
  }
  std::vector<std::array<double, 2>> GroundOf(const Pixels& pixels) {
    std::vector<std::array<double, 2>> places;
    for (const Pixel& pixel : pixels) places.push_back(GroundOf(pixel));
    return places;
  }

  // The size check must be fatal, since the loop indexes both lists by the length of one. It
  // leaves only this helper, so the calling test goes on after a mismatch. The tolerance of 1e-7
  // degrees is about a centimetre of latitude, and a NaN on either side fails.
  static void ExpectPlaces(const std::vector<std::array<double, 2>>& actual,
                           const std::vector<std::array<double, 2>>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(actual[i][0], expected[i][0], 1e-7) << i;
      EXPECT_NEAR(actual[i][1], expected[i][1], 1e-7) << i;
    }
  }

  // The events of all the pointer's figures, which should be just those that a test expects.
  size_t CountFigureEvents() {
    // Taking the events also removes them, so a test first takes the one it expects and then finds
    // 0 here. The count covers what came since the last taking, not the whole test.
    size_t count = 0;
    for (const char* name :
         {"onFireTrackPolylineEnd", "onFireTrackPolygonEnd", "onFireTrackRectEnd", "onFireDrawAddFeature"}) {
      count += TakeEvents(name).size();
    }
    return count;
  }

  Script MemoryFeatures() { return globe["MemoryLayer"].Call("GetAllFeatures"); }

  // A layer of a new, empty file.
  Script OpenLayer() {
    std::filesystem::create_directories(folder);
    const std::string path = folder + "drawn.geojson";
    // The file is saved from the memory layer of a second, short-lived page, so it is empty
    // whatever the test has drawn, and the globe under test meets it only as a layer opened from a
    // file.
    Page(Start::kAttached).Globe()["MemoryLayer"].Call("SaveAs", path);
    return globe["Layers"].Call("Add1", path);
  }

  // Ends in a slash because OpenLayer appends the file name directly.
  const std::string folder = KyC::KyFile::m_strAppTempPath.Bytes() + "tracking/";
};

TEST_F(Shaping, ALineOrAnAreaEndsAtTheDoubleClickAndIsToldWithoutAFeature) {
  Trace({kA, kB, kC});
  const std::vector<Values> lines = TakeEvents("onFireTrackPolylineEnd");
  ASSERT_EQ(lines.size(), 1u);
  ExpectPlaces(PlacesOfShape(lines[0][0]), GroundOf({kA, kB, kC}));

  Act(kTrackPolygon);
  Trace({kA, kB, kC, kD});
  const std::vector<Values> areas = TakeEvents("onFireTrackPolygonEnd");
  ASSERT_EQ(areas.size(), 1u);
  // The ring is closed by repeating kA, so four clicked places are told as five. The line above
  // stays open with its three.
  ExpectPlaces(PlacesOfShape(areas[0][0]), GroundOf({kA, kB, kC, kD, kA}));

  EXPECT_EQ(CountFigureEvents(), 0u);
  EXPECT_EQ(MemoryFeatures()["Count"], 0);
}

TEST_F(Shaping, ARectangleEndsAtItsSecondCornerWithItsBoundsAndCorners) {
  Act(kTrackRectangle);
  ClickAt(kA);
  ClickAt(kA);  // a rectangle without an area is no rectangle
  EXPECT_EQ(CountFigureEvents(), 0u);
  ClickAt(kC);

  const std::vector<Values> ends = TakeEvents("onFireTrackRectEnd");
  ASSERT_EQ(ends.size(), 1u);
  // kA is the lower left pixel and kC the upper right one, so the first click gives west and south
  // and the second gives east and north. Other pixels would need these four taken differently.
  const auto [first, second] = std::pair{GroundOf(kA), GroundOf(kC)};
  const double west = first[0];
  const double east = second[0];
  const double north = second[1];
  const double south = first[1];
  // The ring starts at the north-west corner and runs clockwise whichever corner was clicked
  // first, while the last two arguments of the event, checked below, keep the order of the clicks.
  ExpectPlaces(PlacesOfShape(ends[0][0]),
               {{west, north}, {east, north}, {east, south}, {west, south}, {west, north}});
  const Script bounds = ends[0][1];
  ExpectPlaces({{bounds["Left"].Number(), bounds["Top"].Number()},
                {bounds["Right"].Number(), bounds["Bottom"].Number()}},
               {{west, north}, {east, south}});
  ExpectPlaces({{ends[0][2]["X"].Number(), ends[0][2]["Y"].Number()},
                {ends[0][3]["X"].Number(), ends[0][3]["Y"].Number()}},
               {first, second});

  // A double click sets the second corner once.
  ClickAt(kB);
  DoubleClickAt(kD);
  EXPECT_EQ(TakeEvents("onFireTrackRectEnd").size(), 1u);
  EXPECT_EQ(CountFigureEvents(), 0u);
}

TEST_F(Shaping, ADoubleClickWithTooFewPlacesGoesOnAndADragPans) {
  Act(kTrackPolygon);
  // Each double click adds one place, so after these two the polygon has two, one short of an
  // area, and stays in the making.
  DoubleClickAt(kA);
  DoubleClickAt(kB);
  EXPECT_EQ(CountFigureEvents(), 0u);

  const double longitude = Now("Longitude");
  Drag(Button::kLeft, 150, 150, 170, 170);
  EXPECT_NE(Now("Longitude"), longitude);
  EXPECT_EQ(CountFigureEvents(), 0u);

  // The third place completes the figure: kA, kB, kC and the closing kA make 4. A place set by the
  // drag, or a double click counted twice, would make it more.
  DoubleClickAt(kC);
  const std::vector<Values> areas = TakeEvents("onFireTrackPolygonEnd");
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(PlacesOfShape(areas[0][0]).size(), 4u);
}

TEST_F(Shaping, ADoubleClickOnTheSkySetsNoPlaceAndTakesNoneAway) {
  // The fourth argument tilts the view until the top of the window shows sky. The assertion below
  // makes sure of that, as the test would prove nothing if the pixel still hit the ground.
  Look(10, 20, 1e5, 85);
  const Pixel sky{200, 10};
  ASSERT_TRUE(std::isnan(GroundOf(sky)[0]));
  Trace({kA, kB, sky});
  const std::vector<Values> lines = TakeEvents("onFireTrackPolylineEnd");
  ASSERT_EQ(lines.size(), 1u);
  ExpectPlaces(PlacesOfShape(lines[0][0]), GroundOf({kA, kB}));
}

TEST_F(Shaping, EscapeOrAnotherActionDropsTheFigureInTheMaking) {
  // The second way sets the action to the number it already has, so assigning it must drop the
  // figure even when the value does not change. Exactly two places in the next line show that kA
  // and kB are gone.
  const std::function<void()> drops[] = {[&] { Escape(); }, [&] { Act(kTrackPolyline); }};
  for (const auto& drop : drops) {
    ClickAt(kA);
    ClickAt(kB);
    drop();
    Trace({kC, kD});
    const std::vector<Values> lines = TakeEvents("onFireTrackPolylineEnd");
    ASSERT_EQ(lines.size(), 1u);
    ExpectPlaces(PlacesOfShape(lines[0][0]), GroundOf({kC, kD}));
  }
}

TEST_F(Shaping, DrawnFeaturesGoToTheDestinationElseToTheMemoryLayer) {
  const Script destination = OpenLayer();
  const std::tuple<Action, Pixels, const char*, int> cases[] = {{kMarker, {kA}, "Marker", 301},
                                                                {kLine, {kA, kB}, "Polyline", 302},
                                                                {kArea, {kA, kB, kC}, "Polygon", 303}};
  for (const auto& [action, pixels, kind, type] : cases) {
    Act(action);
    // Each kind is drawn once into either layer, the memory layer first, with null as its
    // destination. That leaves three features in each, and the very last drawing in the
    // destination, which the undo at the end counts on.
    for (const Script& layer : {globe["MemoryLayer"], destination}) {
      globe.Set("DestLayerFeatureAdd", layer == destination ? destination : kNull);
      // A marker needs one place only, and the single event expected below shows that a double
      // click does not draw two.
      action == kMarker ? DoubleClickAt(pixels[0]) : Trace(pixels);
      const std::vector<Values> drawn = TakeEvents("onFireDrawAddFeature");
      ASSERT_EQ(drawn.size(), 1u) << kind;
      const Script feature = drawn[0][0];
      const Script features = layer.Call("GetAllFeatures");
      // The new feature is the last of its layer, and IsSameRef shows that the event hands out
      // that very feature and not a copy.
      EXPECT_EQ(feature.Call("IsSameRef", features.Call("Item", features["Count"].Number() - 1)), true)
          << kind;
      EXPECT_EQ(feature["Name"],
                std::string(kind) + " " + std::to_string(static_cast<int>(feature["ID"].Number())));
      EXPECT_EQ(feature["Geometry"]["Type"], type);
    }
  }
  EXPECT_EQ(MemoryFeatures()["Count"], 3);
  EXPECT_EQ(destination.Call("GetAllFeatures")["Count"], 3);

  const Script marker = MemoryFeatures().Call("Item", 0)["Geometry"];
  EXPECT_EQ((Values{marker["Text"], marker["Style"]["TextVisible"]}), (Values{"Marker 1", true}));
  ExpectPlaces({{marker["X"].Number(), marker["Y"].Number()}}, {GroundOf(kA)});
  ExpectPlaces(PlacesOfShape(MemoryFeatures().Call("Item", 2)["Geometry"]), GroundOf({kA, kB, kC, kA}));
  EXPECT_EQ(CountFigureEvents(), 0u);

  // Drawings are undone from the last.
  globe.Call("UnDoEdit");
  EXPECT_EQ(destination.Call("GetAllFeatures")["Count"], 2);
  globe.Call("ReDoEdit");
  EXPECT_EQ(destination.Call("GetAllFeatures")["Count"], 3);
}

TEST_F(Shaping, WithSnappingAPlaceNearACornerIsThatCorner) {
  Show(Shape("GeoPolygon3D", {{{10.05, 20.05, 0}, {10.1, 20.05, 0}, {10.1, 20.1, 0}}}));
  const Script corner = Point(10.1, 20.05);
  const Values shown = PixelOf(corner);
  // The near pixel is 2 to the right of the corner and 2 above it, the far one 14 to the right.
  // Only the first is close enough to snap, so the far place must stay where it was clicked in
  // both rounds.
  const Pixel near{static_cast<int>(shown[0].Number()) + 2, static_cast<int>(shown[1].Number()) - 2};
  const Pixel far{near[0] + 12, near[1]};

  for (const bool snapping : {false, true}) {
    globe.Set("EditSnapObject", snapping);
    EXPECT_EQ(globe["EditSnapObject"], snapping);
    Trace({near, far});
    const std::vector<std::array<double, 2>> places =
        PlacesOfShape(TakeEvents("onFireTrackPolylineEnd").at(0)[0]);
    ExpectPlaces({places[1]}, {GroundOf(far)});
    if (snapping) {
      // Compared exactly, without a tolerance: a snapped place takes the corner's own coordinates,
      // not those of a pixel close to it.
      EXPECT_EQ(places[0], (std::array<double, 2>{10.1, 20.05}));
    } else {
      ExpectPlaces({places[0]}, {GroundOf(near)});
    }
  }
}

TEST_F(Shaping, TheRubberBandRunsFromThePlacesToThePointerOverAnArea) {
  Act(kTrackPolygon);
  const Picture before = Paint();
  ClickAt(kA);
  ClickAt(kB);
  HoverAt(kC);
  const Picture band = Paint();
  const auto between = [](const Pixel& from, const Pixel& to) {
    return Pixel{(from[0] + to[0]) / 2, (from[1] + to[1]) / 2};
  };
  // The centroid, by whole-number division: (100 + 220 + 180) / 3 = 166 and (200 + 230 + 110) / 3
  // = 180.
  const Pixel inside{(kA[0] + kB[0] + kC[0]) / 3, (kA[1] + kB[1] + kC[1]) / 3};
  const auto change = [&](const Pixel& pixel) {
    return band.At(pixel[0], pixel[1]).DistanceTo(before.At(pixel[0], pixel[1]));
  };
  // Only kA and kB are clicked, yet the edges to and from kC must show too: the hovering pointer
  // counts as the next corner and the band closes back to kA.
  for (const Pixel& pixel : {between(kA, kB), between(kB, kC), between(kC, kA), kA}) {
    EXPECT_GT(change(pixel), 40) << pixel[0] << "," << pixel[1];
  }
  EXPECT_GT(change(inside), 20);
  // Only the band and what it bounds change.
  EXPECT_EQ(change(kD), 0);

  Escape();
  // With a tolerance of 0, no trace of the band may be left after Escape.
  EXPECT_EQ(Paint().CountDifferences(before, 0), 0);
}

TEST_F(Shaping, TheCursorAndTheActionNumber) {
  // 42 is none of the actions above. It must still read back as 42, with the open hand as its
  // cursor.
  const std::pair<int, Cursor> cursors[] = {{kTrackPolyline, Cursor::kTrack},
                                            {kTrackRectangle, Cursor::kRectangle},
                                            {kMarker, Cursor::kDraw},
                                            {kArea, Cursor::kDraw},
                                            {42, Cursor::kOpenHand}};
  for (const auto& [action, cursor] : cursors) {
    globe.Set("Action", action);
    HoverAt(kA);
    EXPECT_EQ((Values{globe["Action"], window->GetCursor() == cursor}), (Values{action, true}));
  }
}

TEST_F(Shaping, WhatIsToldOutlivesItsLayerAndThePage) {
  const Script destination = OpenLayer();
  globe.Set("DestLayerFeatureAdd", destination);
  Act(kLine);
  Trace({kA, kB});
  Act(kTrackPolygon);
  Trace({kA, kB, kC});
  const Script feature = TakeEvents("onFireDrawAddFeature").at(0)[0];
  const Script polygon = TakeEvents("onFireTrackPolygonEnd").at(0)[0];
  // Both objects come from events taken before this, so from here on the script references alone
  // must keep the line, its name and the polygon usable.
  globe["Layers"].Call("RemoveAll");
  EXPECT_EQ(PlacesOfShape(feature["Geometry"]).size(), 2u);
  EXPECT_EQ(PlacesOfShape(polygon).size(), 4u);
  EXPECT_EQ(feature["Name"], "Polyline 1");
  // The page closes while the scripts above are still held. They are released only at the end of
  // the scope, so letting go of them after the page must work as well.
  Close();
}

}  // namespace
