// Joining, cutting back and linking pipelines, as the scene object's names do it and the picture shows it.

#include "plugin/features/feature.h"
#include "tests/native/camera_fixture.h"

namespace {

constexpr double kMetre = 180 / KyC::kPi / KyC::kEarthRadius;  // in degrees, near the equator
constexpr double kMetrePerPixel = 362.13;                      // the distance at which that holds

// Pipes over the sea at longitude and latitude 0, a metre to a pixel. Places are in metres east and north.
class PipelineJoints : public CameraFixture {
 protected:
  PipelineJoints() { Look(0, 0, kMetrePerPixel); }

  Script Pipe(double radius = 3) {
    return Create("PipeLineStyle3D").Set("LineColor", Color(255, 0, 255)).Set("Radius", radius);
  }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is scaled, through bindings that it misses
  Script InMetres(Places places) {
    for (auto& [x, y, z] : places) x *= kMetre, y *= kMetre;
    return Shape("GeoPolyline3D", {places}).Set("AltitudeMode", 1);
  }
  // A pipe from the first place to the last, in the memory layer.
  Script Lay(const Places& places, const Script& style) { return Show(InMetres(places).Set("Style", style)); }
  Script Lay(const Places& places) { return Lay(places, Pipe()); }

  // Selects by the pointer's road, one place on each feature, in turn.
  void Select(const std::vector<std::array<double, 2>>& places) {
    Paint();
    for (const auto& [east, north] : places) {
      const Script pixel = globe.Call("SceneToScreen", Point(east * kMetre, north * kMetre));
      ASSERT_NE(globe.Call("HitTest", pixel["X"], pixel["Y"], true, false), kNull) << east << ", " << north;
    }
  }

  // Whether something is drawn there, lit or not, over the sea that lies beside the pipes.
  bool Covers(double east, double north) {
    const Picture picture = Paint();
    return ColorAt(picture, east * kMetre, north * kMetre).DistanceTo(ColorAt(picture, 0, 40 * kMetre)) > 60;
  }

  static Script Joint(const Script& pipe, const char* end) { return pipe["Geometry"]["Style"][end]; }
  static bool HasJoint(const Script& pipe, const char* end) { return !(Joint(pipe, end) == kNull); }
  // Metres east of longitude 0 at that place of the line's first part; from its end for a negative index.
  static double EastAt(const Script& line, int index) {
    const Script part = line.Call("Item", 0);
    const int at = index < 0 ? static_cast<int>(part["Count"].Number()) + index : index;
    return part.Call("Item", at)["X"].Number() / kMetre;
  }
  static double Length(const Script& pipe) {
    return pipe["Geometry"].Call("GetSpaceLength", true, KyC::kEarthRadius).Number();
  }

  static KyC::KyFeature& FeatureOf(const Script& feature) {
    return *dynamic_cast<KyAFeatureAPI&>(feature.Object()).Get();
  }
  int CountInMemory() {
    return static_cast<int>(globe["MemoryLayer"].Call("GetAllFeatures")["Count"].Number());
  }
};

TEST_F(PipelineJoints, AButtJointFillsTheGapBetweenTwoPipesThatEndNearEachOther) {
  const Script west = Lay({{-60, 0, 0}, {-4, 0, 0}});
  const Script east = Lay({{4, 0, 0}, {60, 0, 0}});
  Select({{-30, 0}, {30, 0}});
  ASSERT_FALSE(Covers(0, 0));

  for (const double tolerance : {7.9, -1.0, double{NAN}}) {  // short of the gap, or none: nothing changes
    globe.Call("ButtjointSelPipeline", true, tolerance);
    EXPECT_FALSE(HasJoint(west, "TailJointParam") || HasJoint(east, "HeadJointParam")) << tolerance;
  }
  EXPECT_FALSE(Covers(0, 0));

  globe.Call("ButtjointSelPipeline", false, 8.1);
  EXPECT_TRUE(Covers(0, 0) && Covers(-2, 0) && Covers(2, 0));
  EXPECT_NEAR(Joint(west, "TailJointParam")["Extent"].Number(), 4, 1e-3);
  EXPECT_NEAR(Joint(east, "HeadJointParam")["JointPoint"]["X"].Number(), 0, 1e-9);
  EXPECT_FALSE(HasJoint(west, "HeadJointParam") || HasJoint(east, "TailJointParam"));
  EXPECT_EQ(EastAt(west["Geometry"], -1), -4);  // the pipes themselves stay as drawn

  globe.Call("CancelSelPipelineJoint", true, true);
  EXPECT_FALSE(HasJoint(west, "TailJointParam") || HasJoint(east, "HeadJointParam") || Covers(0, 0));

  globe.Call("ButtjointSelPipeline", true, 8.1);  // now the ends move to meet
  EXPECT_NEAR(EastAt(west["Geometry"], -1), 0, 1e-6);
  EXPECT_NEAR(EastAt(east["Geometry"], 0), 0, 1e-6);
  EXPECT_EQ(Joint(west, "TailJointParam")["Extent"].Number(), 0);
  EXPECT_TRUE(Covers(0, 0));
}

TEST_F(PipelineJoints, TheNearestEndsAreJoinedWhicheverWayEachPipeRuns) {
  struct Case {
    Places first, second;
    const char *firstEnd, *secondEnd;
  };
  const Case cases[] = {
      {{{-2, 0, 0}, {-60, 0, 0}}, {{2, 0, 0}, {60, 0, 0}}, "HeadJointParam", "HeadJointParam"},
      {{{-2, 0, 0}, {-60, 0, 0}}, {{60, 0, 0}, {2, 0, 0}}, "HeadJointParam", "TailJointParam"},
      {{{-60, 0, 0}, {-2, 0, 0}}, {{2, 0, 0}, {60, 0, 0}}, "TailJointParam", "HeadJointParam"},
      {{{-60, 0, 0}, {-2, 0, 0}}, {{60, 0, 0}, {2, 0, 0}}, "TailJointParam", "TailJointParam"},
  };
  for (const Case& c : cases) {
    globe.Call("ClearSelection");
    globe["MemoryLayer"].Call("RemoveAllFeature");
    const Script first = Lay(c.first);
    const Script second = Lay(c.second);
    Select({{-30, 0}, {30, 0}});
    globe.Call("ButtjointSelPipeline", false, 5.0);
    EXPECT_TRUE(HasJoint(first, c.firstEnd) && HasJoint(second, c.secondEnd)) << c.firstEnd << c.secondEnd;
    EXPECT_EQ(HasJoint(first, "HeadJointParam") + HasJoint(first, "TailJointParam") +
                  HasJoint(second, "HeadJointParam") + HasJoint(second, "TailJointParam"),
              2);
  }
}

TEST_F(PipelineJoints, TheSelectionClearsAJointThatMoreThanTwoLaterPipesMeet) {
  // The first pipe's head meets the ends of three others.
  const Script first = Lay({{1, 0, 0}, {60, 0, 0}});
  const Script others[] = {Lay({{-60, 0, 0}, {-1, 0, 0}}), Lay({{0, -60, 0}, {0, -1, 0}}),
                           Lay({{0, 60, 0}, {0, 1, 0}})};
  Select({{30, 0}, {-30, 0}, {0, -30}});
  globe.Call("ButtjointSelPipeline", false, 3.0);
  EXPECT_TRUE(HasJoint(first, "HeadJointParam"));  // two joins are not too many

  Select({{0, 30}});
  globe.Call("ButtjointSelPipeline", false, 3.0);
  EXPECT_FALSE(HasJoint(first, "HeadJointParam"));
  // Only the earlier pipe's ends are counted: the second pipe's tail met two later ones and keeps its joint.
  EXPECT_TRUE(HasJoint(others[0], "TailJointParam"));
}

TEST_F(PipelineJoints, EachSceneObjectHasItsOwnJointSettings) {
  const Script other = Globe();
  EXPECT_EQ((Values{globe["ButtjointTolerance"], globe["DecjointValue"], globe["DefaultJointPipelineStyle"]}),
            (Values{0.100000001490116119384765625, 0.20000000298023223876953125, kNull}));
  globe.Set("ButtjointTolerance", 0.3).Set("DecjointValue", 7).Set("DefaultJointPipelineStyle", Pipe());
  EXPECT_EQ((Values{globe["ButtjointTolerance"], globe["DecjointValue"], other["ButtjointTolerance"],
                    other["DefaultJointPipelineStyle"]}),
            (Values{0.3, 7, 0.100000001490116119384765625, kNull}));

  // The shorter form uses the scene object's tolerance and leaves the ends where they are.
  const Script near = Lay({{-60, 0, 0}, {-0.1, 0, 0}});
  const Script beyond = Lay({{0.1, 0, 0}, {60, 0, 0}});  // 0.2 m away
  Select({{-30, 0}, {30, 0}});
  other.Call("ButtjointSelPipeline1");
  EXPECT_FALSE(HasJoint(near, "TailJointParam"));
  globe.Call("ButtjointSelPipeline1");
  EXPECT_TRUE(HasJoint(near, "TailJointParam") && HasJoint(beyond, "HeadJointParam"));
  EXPECT_NEAR(EastAt(near["Geometry"], -1), -0.1, 1e-9);
}

TEST_F(PipelineJoints, CancellingTakesAwayTheJointsOfTheEndsNamed) {
  struct Case {
    bool head, tail;
    bool headLeft, tailLeft;
  };
  for (const Case c : {Case{true, false, false, true}, Case{false, true, true, false},
                       Case{true, true, false, false}, Case{false, false, true, true}}) {
    globe.Call("ClearSelection");
    globe["MemoryLayer"].Call("RemoveAllFeature");
    const Script style = Pipe()
                             .Set("HeadJointParam", Create("PipeJointParam").Set("Extent", 5))
                             .Set("TailJointParam", Create("PipeJointParam").Set("Extent", 5));
    const Script pipe = Lay({{-50, 0, 0}, {50, 0, 0}}, style);
    Select({{0, 0}});
    globe.Call("CancelSelPipelineJoint", c.head, c.tail);
    EXPECT_EQ((Values{HasJoint(pipe, "HeadJointParam"), HasJoint(pipe, "TailJointParam")}),
              (Values{c.headLeft, c.tailLeft}));
  }
}

TEST_F(PipelineJoints, CuttingBackShortensEachSelectedPipeUnlessNothingWouldBeLeft) {
  const Script pipe = Lay({{-50, 0, 0}, {50, 0, 0}});
  const Script line = Show(InMetres({{-50, 20, 0}, {50, 20, 0}}));  // a plain line is cut back too
  Select({{0, 0}, {0, 20}});
  const double length = Length(pipe);

  for (const auto& [head, tail] :
       std::vector<std::pair<double, double>>{{60, 40}, {100, 0}, {-1, 10}, {10, NAN}, {INFINITY, 0}}) {
    globe.Call("DecjointSelPipeline", head, tail);
    EXPECT_EQ(Length(pipe), length) << head << ", " << tail;
  }
  globe.Call("DecjointSelPipeline", 10.0, 30.0);
  EXPECT_NEAR(Length(pipe), length - 40, 1e-6);
  EXPECT_NEAR(EastAt(pipe["Geometry"], 0), -40, 1e-6);
  EXPECT_NEAR(EastAt(pipe["Geometry"], -1), 20, 1e-6);
  EXPECT_NEAR(EastAt(line["Geometry"], -1), 20, 1e-6);
  EXPECT_FALSE(Covers(30, 0));
}

TEST_F(PipelineJoints, AJointPieceLinksTheNearestEndsInTheStyleGivenOrTheDefault) {
  const Script west = Lay({{-60, 0, 0}, {-6, 0, 0}}, Pipe(3).Set("TailJointParam", Create("PipeJointParam")));
  Lay({{6, 0, 0}, {60, 0, 0}});
  EXPECT_EQ(globe.Call("InsertJointPipeline1", kNull), kNull);  // nothing selected
  Select({{-30, 0}});
  EXPECT_EQ(globe.Call("InsertJointPipeline1", kNull), kNull);
  Select({{30, 0}});

  const Script given = globe.Call("InsertJointPipeline1", Pipe(2));
  EXPECT_NEAR(EastAt(given, 0), -6, 1e-9);
  EXPECT_NEAR(EastAt(given, -1), 6, 1e-9);
  EXPECT_EQ(given["Style"]["Radius"], 2);
  EXPECT_EQ(CountInMemory(), 2);  // the piece belongs to no layer

  // Without a style: the default one, and without that the first pipe's, but never its joints.
  const Script inFirstPipes = globe.Call("InsertJointPipeline1", kNull);
  EXPECT_EQ((Values{inFirstPipes["Style"]["Radius"], inFirstPipes["Style"]["TailJointParam"]}),
            (Values{3, kNull}));
  globe.Set("DefaultJointPipelineStyle", Pipe(1.5));
  const Script piece = globe.Call("InsertJointPipeline1", kNull);
  EXPECT_EQ(piece["Style"]["Radius"], 1.5);
  EXPECT_EQ(west["Geometry"]["Style"]["Radius"], 3);

  ASSERT_FALSE(Covers(0, 0));
  Show(piece);
  EXPECT_TRUE(Covers(0, 0) && Covers(-4, 0) && Covers(4, 0));
}

TEST_F(PipelineJoints, AJointPieceBecomesABlankCopyOfTheFirstFeatureInTheLayerChosen) {
  const Script west = Lay({{-60, 0, 0}, {-6, 0, 0}}).Set("Name", "main").Set("Description", "cast iron");
  Lay({{6, 0, 0}, {60, 0, 0}});
  FeatureOf(west).SetFields({{"bore", 0.3}, {"owner", std::string("city")}});
  const Script destination = globe["Layers"].Call("AddTileLayer", 0, 256, 1, 5, -180.0, 180.0, -85.0, 85.0,
                                                  "png", "tiles", "pictures", "image");
  ASSERT_NE(destination, kNull);
  EXPECT_EQ(globe.Call("InsertJointPipeline", false), kNull);  // nothing selected
  Select({{-30, 0}, {30, 0}});

  EXPECT_EQ(globe.Call("InsertJointPipeline", true), kNull);  // no destination
  globe.Set("DestLayerFeatureAdd", destination);
  EXPECT_EQ(globe.Call("InsertJointPipeline", true), kNull);  // a layer of pictures takes no features
  EXPECT_EQ(CountInMemory(), 2);

  const Script joint = globe.Call("InsertJointPipeline", false);
  ASSERT_NE(joint, kNull);
  EXPECT_EQ(CountInMemory(), 3);
  EXPECT_EQ(joint["Layer"]["ID"], globe["MemoryLayer"]["ID"]);
  EXPECT_EQ((Values{joint["Name"], joint["Description"]}), (Values{"main", "cast iron"}));
  const std::vector<KyC::KyField>& fields = FeatureOf(joint).GetFields();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_TRUE(fields[0].name == "bore" && fields[1].name == "owner");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(fields[0].value) &&
              std::holds_alternative<std::monostate>(fields[1].value));
  EXPECT_NE(joint["ID"], west["ID"]);
  EXPECT_TRUE(Covers(0, 0));
}

TEST_F(PipelineJoints, AJointPieceOfASelectedFolderCopiesNoneOfWhatTheFolderHolds) {
  const Script memory = globe["MemoryLayer"];
  Lay({{-60, 0, 0}, {-6, 0, 0}}).Set("Name", "inside");
  const Script folder = Create("FeatureFolder").Set("Name", "street");
  folder.Set("Geometry", InMetres({{-60, 10, 0}, {-6, 10, 0}}).Set("Style", Pipe()));
  folder.Set("Features", memory.Call("GetAllFeatures"));
  memory.Call("AddFeature", folder);
  Lay({{6, 0, 0}, {60, 0, 0}});
  globe.Set("SelLevel", 1);  // picking what a folder holds selects the folder
  Select({{-30, 0}, {30, 0}});
  ASSERT_EQ(globe.Call("GetSelectObject", 0)["Feature"]["Name"], "street");

  const Script joint = globe.Call("InsertJointPipeline", false);
  ASSERT_NE(joint, kNull);
  EXPECT_EQ((Values{joint["Type"], joint["Name"], memory.Call("GetFeatureByName", "inside", true)["Count"]}),
            (Values{0, "street", 1}));
}

TEST_F(PipelineJoints, TheDefaultJointStyleIsACopyThatItsWrappersShare) {
  const Script given = Pipe(2);
  globe.Set("DefaultJointPipelineStyle", given);
  given.Set("Radius", 9);  // the scene object keeps its own copy
  const Script held = globe["DefaultJointPipelineStyle"];
  EXPECT_EQ(held["Radius"], 2);
  held.Set("Radius", 4);  // a wrapper reaches the scene object's copy
  EXPECT_EQ(globe["DefaultJointPipelineStyle"]["Radius"], 4);
  globe.Set("DefaultJointPipelineStyle", held);  // its own copy: no change
  EXPECT_EQ(globe["DefaultJointPipelineStyle"]["Radius"], 4);

  globe.Set("DefaultJointPipelineStyle", Create("MarkerStyle3D"));
  EXPECT_EQ(globe["DefaultJointPipelineStyle"], kNull);
  EXPECT_EQ(held["Radius"], 4);  // a wrapper of a replaced style still has it
  globe.Set("DefaultJointPipelineStyle", Pipe(5));
  const Script later = globe["DefaultJointPipelineStyle"];
  globe.Set("DefaultJointPipelineStyle", kNull);
  EXPECT_EQ(globe["DefaultJointPipelineStyle"], kNull);
  globe = kNull;  // and one outlives the scene object
  EXPECT_EQ((Values{held["Radius"], later["Radius"]}), (Values{4, 5}));
}

}  // namespace
