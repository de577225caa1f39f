// Lines, pipes and their arrows, as the picture shows them.

#include "plugin/features/feature.h"
#include "tests/native/camera_fixture.h"

namespace {

constexpr Rgb kMagenta{255, 0, 255};
// One metre is about 0.000009 degrees. East and north can share this factor because a degree of
// longitude is as long as one of latitude at the equator.
constexpr double kMetre = 180 / KyC::kPi / KyC::kEarthRadius;  // in degrees, near the equator
// Half the height of the picture, 150 pixels, over the tangent of 22.5 degrees gives 362.13, so
// the view is 45 degrees high.
constexpr double kMetrePerPixel = 362.13;                      // the distance at which that holds

// Compares with green rather than with full magenta, so that shaded and half transparent parts of
// a line count too.
bool IsMagenta(const Rgb& color) { return color.red > color.green + 70 && color.blue > color.green + 70; }
bool IsYellow(const Rgb& color) { return color.DistanceTo({255, 255, 0}) < 60; }

// Over the sea at longitude and latitude 0. The middle of the picture is (200, 150).
class Lines : public CameraFixture {
 protected:
  Lines() { Look(0, 0, kMetrePerPixel); }

  Script Pen(double width = 6) {
    return Create("SimpleLineStyle3D").Set("LineColor", Color(255, 0, 255)).Set("LineWidth", width);
  }
  Script Pipe(double radius = 8) {
    return Create("PipeLineStyle3D").Set("LineColor", Color(255, 0, 255)).Set("Radius", radius);
  }
  // Yellow on a magenta line lets the two colour tests tell arrows from line in one picture.
  Script WithArrows(const Script& style) {
    return style.Set("ArrowVisible", true)
        .Set("ArrowStyle", Create("ArrowStyle").Set("ArrowColor", Color(255, 255, 0)));
  }

  // Shows this line alone, and answers its style.
  Script Draw(const Script& style, const Places& places, int mode = 1) {
    globe["MemoryLayer"].Call("RemoveAllFeature");
    feature = Show(Shape("GeoPolyline3D", {places}).Set("Style", style).Set("AltitudeMode", mode));
    // The style is read back from the feature, so what a test sets on it reaches the line that is
    // shown.
    return feature["Geometry"]["Style"];
  }
  // The same for metres east, north and up.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is scaled, through bindings that it misses
  Script Lay(const Script& style, Places places = {{-100, 0, 0}, {100, 0, 0}}, int mode = 1) {
    // East and north become degrees, while the height stays in metres.
    for (auto& [x, y, z] : places) x *= kMetre, y *= kMetre;
    return Draw(style, places, mode);
  }
  bool Covers(const Picture& picture, double east, double north, double up = 0) {
    return IsMagenta(ColorAt(picture, east * kMetre, north * kMetre, up));
  }

  // The stretches of a row of the picture that pass the test.
  struct Run {
    int start;
    int length;
  };
  std::vector<Run> RunsIn(int row, bool (*passes)(const Rgb&)) {
    const Picture picture = Paint();
    std::vector<Run> runs;
    // Column 0 serves just as the left neighbour of column 1, and columns from 320 on are not
    // looked at.
    for (int x = 1; x < 320; ++x) {
      if (!passes(picture.At(x, row))) continue;
      // A run that comes in from column 0 has a passing neighbour but no entry yet. Without the
      // check for empty, the next line would reach into an empty vector.
      if (!passes(picture.At(x - 1, row)) || runs.empty()) runs.push_back({x, 0});
      ++runs.back().length;
    }
    return runs;
  }

  // Each setting, written after those before it, must change the picture.
  using Settings = std::vector<std::pair<const char*, Script>>;
  // Every picture is compared with the one just before it, so the order of the settings matters:
  // one that has no effect until another is on must come after it. A change counts when more than
  // 8 pixels differ by more than 12.
  void ExpectEachToShow(const Script& target, const Settings& settings) {
    Picture before = Paint();
    for (const auto& [name, value] : settings) {
      target.Set(name, value);
      const Picture after = Paint();
      EXPECT_GT(after.CountDifferences(before, 12), 8) << name << " = " << value;
      before = after;
    }
  }

  void SetFields(std::vector<KyC::KyField> fields) {
    // Sets the fields on the native feature directly. A line must have been drawn first, since the
    // member starts out empty, and the cast throws for an object of another class.
    dynamic_cast<KyAFeatureAPI&>(feature.Object()).Get()->SetFields(std::move(fields));
  }

  Script feature;
};

TEST_F(Lines, HaveTheirWidthInPixelsWithSoftEdges) {
  // A width in metres would change tenfold between these two distances.
  for (const double distance : {20.0, 200.0}) {
    Look(0, 0, distance);
    Lay(Pen(7));
    const Picture picture = Paint();
    // The line is centred on the border between rows 149 and 150 and reaches 3.5 pixels each way.
    // Rows 147 to 152 are full, 146 and 153 are half covered, and beyond them is sea.
    for (const int row : {147, 152}) EXPECT_LE(picture.At(180, row).DistanceTo(kMagenta), 2) << row;
    for (const int row : {146, 153}) EXPECT_NEAR(picture.At(180, row).red, 135, 20) << row;
    for (const int row : {145, 154}) EXPECT_LT(picture.At(180, row).red, 40) << row;
  }
}

TEST_F(Lines, TranslucentJoinsHaveNeitherGapNorOverlap) {
  // The repeated vertex makes a piece of no length, and the route ends where it began. Both must
  // join like a plain corner.
  Lay(Pen(20).Set("LineColor", Color(255, 0, 255, 128)),
      {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, -80, 0}, {0, 0, 0}});
  const Picture picture = Paint();
  // At half opacity an overlap would be redder than the straight part at (250, 150), and a gap
  // less red. The squares of 13 pixels lie within the line's width of 20.
  for (const auto& [x, y] : {std::pair{200, 150}, {300, 150}, {300, 230}}) {
    for (int i = 0; i < 13 * 13; ++i) {
      const int column = x - 6 + i % 13;
      const int row = y - 6 + i / 13;
      // Stops at the first bad pixel, instead of reporting up to 169 for one corner.
      ASSERT_NEAR(picture.At(column, row).red, picture.At(250, 150).red, 12) << x << ' ' << y;
    }
  }
  // Too sharp a turn for a mitre: only the arriving piece rounds off the tip.
  Lay(Pen(20).Set("LineColor", Color(255, 0, 255, 128)), {{0, 0, 0}, {100, 0, 0}, {0, -30, 0}});
  // Six pixels past the vertex, inside the round tip of radius 10. The plain level comes from the
  // earlier picture, as the returning piece runs close to that point in this one.
  EXPECT_NEAR(Paint().At(306, 150).red, picture.At(250, 150).red, 12);
}

TEST_F(Lines, DashesKeepTheirSizeOnTheScreenAndRunOnAcrossVertices) {
  Places dense;
  // 101 vertices, 2 metres apart. From 300 metres a piece is about 2.4 pixels long, so one dash
  // runs over several and would come out too short if the pattern began again at a vertex.
  for (int x = -100; x <= 100; x += 2) dense.push_back({x * 1.0, 0, 0});
  Lay(Pen(4).Set("LineType", 1), dense, 0);
  for (const double distance : {300.0, 110.0, 7.0}) {
    Look(0, 0, distance);
    const std::vector<Run> dashes = RunsIn(150, IsMagenta);
    ASSERT_GT(dashes.size(), 8u) << distance;
    // The first and the last dash are left out, since the end of the line or the edge of the
    // picture may cut them.
    for (size_t i = 1; i + 1 < dashes.size(); ++i) EXPECT_NEAR(dashes[i].length, 16, 1) << distance;
  }
}

TEST_F(Lines, FollowTheGreatCircleAndHideBeyondTheHorizon) {
  // The first route takes the short way over the 180th meridian, the second crosses the pole. In
  // the third the ends average to (0.5, 0, 0.7071), whose latitude is atan(1.41421) = 54.7356
  // degrees, where a line straight in degrees would stay at 45.
  const struct {
    Places ends;
    std::array<double, 2> passes;
  } routes[] = {{{{150, 0, 0}, {-150, 0, 0}}, {180, 0}},
                {{{10, 50, 0}, {-170, 60, 0}}, {0, 90}},
                {{{-45, 45, 0}, {45, 45, 0}}, {0, 54.73561}}};
  for (const auto& [ends, passes] : routes) {
    for (const int mode : {0, 1}) {
      Draw(Pen(), ends, mode);
      Look(passes[0], passes[1], 20'000, 50);
      EXPECT_TRUE(IsMagenta(Paint().At(200, 150))) << passes[1] << " in mode " << mode;
    }
  }
  Draw(Pen(), {{0, 0, 0}, {120, 0, 0}, {-120, 0, 0}}, 0);
  // From this far the horizon is some 76 degrees away, so the vertices at 120 and -120 are both
  // hidden.
  Look(0, 0, 2e7);
  // The line's end lies behind the left half of the globe.
  EXPECT_NEAR(RunsIn(150, IsMagenta).at(0).start, 197, 1);
}

TEST_F(Lines, PassBehindTheEyeAndStayClearOfTheGround) {
  Look(0, 0, 20, 80);
  for (const int mode : {0, 1, 2}) {
    Lay(Pen(10), {{-900, 3, 0}, {900, 3, 0}}, mode);
    const Picture across = Paint();
    const int row = static_cast<int>(PixelOf(Point(0, 3 * kMetre))[1].Number());
    // The line reaches 5 pixels above and below this row, so 4 up and 3 down must be covered
    // whole, with nothing cut off by the ground.
    EXPECT_TRUE(IsMagenta(across.At(100, row - 4)) && IsMagenta(across.At(100, row + 3))) << mode;

    // This line runs under the eye and on behind it.
    Lay(Pen(10), {{0, -500, 0}, {0, 500, 0}}, mode);
    for (const int y : {110, 200, 299}) {
      const std::vector<Run> runs = RunsIn(y, IsMagenta);
      // One run of 10 pixels in the near and the far rows alike: the width does not grow with
      // nearness, and the ground breaks no part of it.
      ASSERT_EQ(runs.size(), 1u) << mode;
      EXPECT_EQ(runs[0].start, 195);
      EXPECT_EQ(runs[0].length, 10);
    }
    // Row 60 is sky. A part behind the eye that was projected without being clipped could turn up
    // here, mirrored.
    EXPECT_TRUE(RunsIn(60, IsMagenta).empty());
  }
}

TEST_F(Lines, TheGroundHidesWhatIsBuriedUnlessTheDepthTestIsOff) {
  for (const Script& kind : {Pen(), Pipe()}) {
    // Buried 30 metres deep, both the line and its arrows are hidden at first.
    const Script style = Lay(WithArrows(kind), {{-100, 0, -30}, {100, 0, -30}});
    EXPECT_TRUE(RunsIn(150, IsMagenta).empty() && RunsIn(150, IsYellow).empty());
    // The arrows have a depth test of their own, so they come through while the line stays hidden.
    style["ArrowStyle"].Set("UsingDepthTest", false);
    EXPECT_TRUE(RunsIn(150, IsMagenta).empty() && !RunsIn(150, IsYellow).empty());
    style.Set("UsingDepthTest", false);
    EXPECT_FALSE(RunsIn(150, IsMagenta).empty() || RunsIn(150, IsYellow).empty());
  }
}

TEST_F(Lines, EverySettingOfALineAndItsArrowsShows) {
  const Script style = Lay(Pen(), {{-100, 0, 0}, {60, 0, 0}, {100, 70, 0}}, 0);
  // Vertices are made visible before their style changes, and arrows come last to be there for the
  // next group. An unknown type, 99, must at least look different from type 4.
  ExpectEachToShow(style, {{"LineColor", Color(255, 0, 0)},
                           {"LineWidth", 3},
                           {"LineType", 1},
                           {"LineType", 2},
                           {"LineType", 3},
                           {"LineType", 4},
                           {"LineType", 99},
                           {"VertexVisible", true},
                           {"VertexStyle", Create("SimplePointStyle3D")},
                           {"ArrowVisible", true}});
  // At 250 metres a maximum of 200 hides the arrows, 400 brings them back and a minimum of 300
  // hides them again, so each of the last three settings below shows.
  Look(0, 0, 250);
  ExpectEachToShow(style.Set("ArrowStyle", Create("ArrowStyle"))["ArrowStyle"],
                   {{"ArrowColor", Color(0, 255, 0)},
                    {"OutlineColor", Color(255, 255, 255)},
                    {"BodyLen", 20},
                    {"BodyWidth", 8},
                    {"HeadLen", 16},
                    {"HeadWidth", 20},
                    {"ArrowGap", 15},
                    {"OutlineWidth", 2},
                    {"OutlineType", 2},
                    {"OutlineVisible", false},
                    {"ArrowShape", 1},
                    {"ArrowShape", 2},
                    {"IsNegtiveDir", true},
                    {"IsAlongCenter", false},
                    {"UsingPixelLen", false},
                    {"MaxVisibleDistance", 200},
                    {"MaxVisibleDistance", 400},
                    {"MinVisibleDistance", 300}});
  ExpectEachToShow(feature, {{"HighLight", true}});
  ExpectEachToShow(globe["MemoryLayer"], {{"Opaque", 50}});
}

TEST_F(Lines, ArrowsPointAndMoveTheWayOfTheFlowInSteps) {
  const Script arrows = Lay(WithArrows(Pipe()), {{-300, 0, 0}, {300, 0, 0}})["ArrowStyle"];
  // The view has one pixel to the metre, so a speed of 10 is 10 pixels a second.
  arrows.Set("ArrowShape", 1).Set("HeadWidth", 20).Set("DirField", "flow").Set("Speed", 10).Call("Play");
  const auto triangle = [&](int row) {
    const std::vector<Run> runs = RunsIn(row, IsYellow);
    // Takes the left edge of the first arrow past column 100. One must be there, as the result is
    // used without a check, and a pattern of 62 pixels leaves several before column 320.
    return *std::find_if(runs.begin(), runs.end(), [](const Run& run) { return run.start > 100; });
  };
  // To the east, within the 62 pixels after which the pattern repeats.
  const auto movedIn = [&](double seconds) {
    const int before = triangle(150).start;
    Wait(seconds);
    // Another arrow may be the first after the move, and the remainder removes that jump. If one
    // goes from 105 west to 95, the next is found at 157: 52 less 62 gives the true -10.
    return std::remainder(triangle(150).start - before, 62);
  };
  const auto pointsEast = [&] {
    // An arrow that points east has its flat side on the left, so its edge starts at nearly the
    // same column in both rows. Pointing west, its tip is in the middle row and the edges differ.
    return std::abs(std::remainder(triangle(156).start - triangle(150).start, 62)) < 4;
  };

  // Near 3e8 neighbouring floats are 32 apart, so a time kept in a float would lose the single
  // seconds measured below.
  window->AdvanceClock(3e8);  // ten years
  EXPECT_TRUE(pointsEast());
  EXPECT_NEAR(movedIn(1), 10, 1);
  // A negative value in the field named by DirField turns both the arrows and their movement
  // around. IsNegtiveDir below turns them back again.
  SetFields({{"flow", -1.0}});
  EXPECT_FALSE(pointsEast());
  EXPECT_NEAR(movedIn(1), -10, 1);
  arrows.Set("IsNegtiveDir", true).Set("TimerInterval", 2000);
  EXPECT_TRUE(pointsEast());
  // With an interval of 2000 the arrows jump 20 pixels every second second. Which of the two waits
  // sees the jump depends on the phase, so the smaller and the larger are checked.
  const double steps[] = {movedIn(1), movedIn(1)};
  EXPECT_EQ(std::min(steps[0], steps[1]), 0);
  EXPECT_NEAR(std::max(steps[0], steps[1]), 20, 1);
}

TEST_F(Lines, OnlyArrowsThatMoveWithinRangeKeepTheSceneDrawing) {
  const auto keepsDrawing = [&] {
    // The first two ticks use up frames still owed to earlier changes. A frame in the next two can
    // then come just from movement.
    for (int i = 0; i < 2; ++i) Tick();
    const int before = window->GetFramesPresented();
    for (int i = 0; i < 2; ++i) Tick();
    return window->GetFramesPresented() > before;
  };
  const Script arrows = Lay(WithArrows(Pen()))["ArrowStyle"];
  EXPECT_FALSE(keepsDrawing());
  // The arrows play but the eye is 362 metres away, beyond their range of 200, so nothing may be
  // redrawn until the eye comes nearer.
  arrows.Set("MaxVisibleDistance", 200).Call("Play");
  EXPECT_FALSE(keepsDrawing());
  Look(0, 0, 100);
  EXPECT_TRUE(keepsDrawing());
  arrows.Call("Stop");
  EXPECT_FALSE(keepsDrawing());
}

TEST_F(Lines, EverySettingOfAPipeShows) {
  Look(0, 0, 200, 60, 60);
  const Script style = Lay(WithArrows(Pipe()), {{-50, 0, 20}, {40, 0, 20}, {40, 0, 60}});
  ExpectEachToShow(style, {{"Radius", 12},
                           {"Thickness", 2},
                           {"Thickness", 5},
                           {"CornerSliceAngle", 90},
                           {"Slice", 4},
                           {"LineColor", Color(255, 0, 255, 100)}});
  ExpectEachToShow(style["ArrowStyle"], {{"IsAlongCenter", false}});
}

TEST_F(Lines, PipesKeepTheirGirthThroughRisersHairpinsAndLoops) {
  Look(0, 0, kMetrePerPixel);
  // A riser out of the ground with a repeated vertex, a hairpin that doubles back on itself, and a
  // loop that closes.
  const Places routes[] = {
      {{-60, 0, -50}, {-60, 0, 0}, {-60, 0, 0}, {60, 0, 0}, {60, 0, 40}},
      {{-60, 0, 0}, {60, 0, 0}, {-30, 0, 0}},
      {{-60, 0, 0}, {60, 0, 0}, {60, 60, 30}, {-60, 60, 0}, {-60, 0, 0}},
  };
  for (const Places& route : routes) {
    Lay(Pipe(), route);
    const Picture picture = Paint();
    // Nine places along the pipe. With a radius of 8 it must cover 6 metres to each side and leave
    // 10 bare, so it may neither pinch nor swell.
    for (int east = -44; east <= 44; east += 11) {
      EXPECT_TRUE(Covers(picture, east, 6) && Covers(picture, east, -6)) << east;
      EXPECT_FALSE(Covers(picture, east, 10) || Covers(picture, east, -10)) << east;
    }
    EXPECT_FALSE(Covers(picture, 70, -8));
  }
}

TEST_F(Lines, APipeThinnerThanAPixelStillShows) {
  Lay(Pipe(0.01), {{-100, 0.7, 1}, {100, 0.7, 1}});  // between the middles of two rows of pixels
  // One run means a line without breaks, although the pipe is about a fiftieth of a pixel wide.
  EXPECT_EQ(RunsIn(149, IsMagenta).size(), 1u);
}

TEST_F(Lines, JointsRunOnTowardTheirPointAndTaper) {
  const Script style = Lay(Pipe(), {{-40, 0, 0}, {40, 0, 0}});
  style.Set("HeadJointParam", Create("PipeJointParam").Set("Extent", 40).Set("JointRadius", 30));
  style.Set("TailJointParam",
            Create("PipeJointParam").Set("Extent", 50).Set("JointPoint", Point(40 * kMetre, 1)));
  Picture picture = Paint();
  // The head runs on 40 metres from -40 to -80. Its radius of 30 has no effect while IsDiffRadius
  // is off, so 15 metres to the side is bare.
  EXPECT_TRUE(Covers(picture, -77, 0) && !Covers(picture, -83, 0) && !Covers(picture, -75, 15));
  // The tail's point lies due north of its end, so its 50 metres go north and nothing runs on to
  // the east.
  EXPECT_TRUE(Covers(picture, 40, 47) && !Covers(picture, 40, 54) && !Covers(picture, 55, 0));

  style["HeadJointParam"].Set("IsDiffRadius", true);
  picture = Paint();
  // The radius now grows from 8 at -40 to 30 at -80: it is about 27 at -75, which covers 22, and
  // about 11 at -45, which leaves 15 bare.
  EXPECT_TRUE(Covers(picture, -75, 22) && !Covers(picture, -45, 15));

  // The fields named here take the place of the style's own values once the feature has them.
  style["HeadJointParam"].Set("JointRadiusField", "bore").Set("ExtentField", "reach");
  style["TailJointParam"].Set("JointPointField", "toward");
  for (const KyC::KyField& toward : {KyC::KyField{"toward", std::string("0.00036, -0.01, 0")},
                                     KyC::KyField{"toward", KyC::KyJsonText{"[0.00036,-0.01,0]"}}}) {
    SetFields({{"bore", 2.0}, {"reach", std::string("80")}, toward});
    picture = Paint();
    // The reach of 80, given as text, brings the head to -120, and it narrows from 8 to 2: at -110
    // its radius is 2.75, so 6 to the side is bare.
    EXPECT_TRUE(Covers(picture, -110, 0) && !Covers(picture, -110, 6));
    // 0.00036 degrees is 40 metres east, so the point is due south of the tail's end, and the
    // joint turns from north to south. Plain text and JSON must be read alike.
    EXPECT_TRUE(Covers(picture, 40, -47) && !Covers(picture, 40, 47));
  }
}

TEST_F(Lines, AbsurdSettingsHarmNothing) {
  const Picture empty = Paint();
  // NAN and INFINITY are floats, so they are made doubles to give the list a single type.
  for (const double value : {double{NAN}, double{INFINITY}, -1e308, 1e-300}) {
    const Script joint = Create("PipeJointParam").Set("IsDiffRadius", true);
    const Script arrows = Create("ArrowStyle");
    const Script pipe = Pipe();
    for (const char* name : {"Extent", "JointRadius"}) joint.Set(name, value);
    for (const char* name : {"BodyLen", "HeadWidth", "ArrowGap", "OutlineWidth", "Speed", "ArrowShape"}) {
      arrows.Set(name, value);
    }
    for (const char* name : {"Thickness", "CornerSliceAngle", "Slice"}) pipe.Set(name, value);
    arrows.Call("Play");
    pipe.Set("HeadJointParam", joint.Set("JointPoint", Point(value, value, value)));
    for (const Script& style : {pipe, Pipe(value), Pen(value)}) {
      style.Set("ArrowStyle", arrows).Set("ArrowVisible", true);
      // The places are as odd as the settings: a height of 9e8, a longitude of 1e308, a latitude
      // of 500, and a rise and fall right at the pole. Setting and painting them without a crash
      // or a hang is the check here.
      Draw(style, {{0, 0, 0}, {180, 0, 9e8}, {1e308, 500, 0}, {0, 90, 0}, {0, 90, 10}, {0, 90, 0}});
      Paint();
    }
  }
  Lay(Pen(NAN));
  // A line whose width is not a number draws nothing. The exact match also shows that the rounds
  // above left no trace in the scene.
  EXPECT_EQ(Paint().CountDifferences(empty, 0), 0);
}

}  // namespace
