// Features, folders, collections and layers, as scripts use them.

#include <filesystem>

#include "engine/common/utility.h"
#include "tests/native/camera_fixture.h"

namespace {

class Features : public CameraFixture {
 protected:
  // Removing a folder that was never made is no error, so tests that open no layer can share this.
  void TearDown() override { std::filesystem::remove_all(folder); }

  Script Named(const char* name, const char* kind = "Feature") { return Create(kind).Set("Name", name); }
  Script PointAt(double x, double y) { return Create("GeoPoint3D").Set("Position", Point(x, y)); }

  // A layer of a new file, opened as a script would.
  Script OpenLayer(const std::string& stem, const Script& on = kNull) {
    std::filesystem::create_directories(folder);
    const std::string path = folder + stem + ".geojson";
    // The file comes from the memory layer of a page made for this one statement, so it is empty
    // whatever the test has put in its own layer.
    Page(Start::kAttached).Globe()["MemoryLayer"].Call("SaveAs", path);
    return (on == kNull ? globe : on)["Layers"].Call("Add1", path);
  }

  // Folders read as "/".
  static std::string NamesIn(const Script& features) {
    std::string names;
    for (int i = 0; i < features["Count"].Number(); ++i) {
      const Script item = features.Call("Item", i);
      // Item gives null for a folder, so a folder shows as a slash and its name does not appear.
      names += item == kNull ? "/" : item["Name"].Text();
    }
    return names;
  }

  std::string Captions() {
    std::string captions;
    for (int i = 0; i < layers["Count"].Number(); ++i) captions += layers.Call("Item", i)["Caption"].Text();
    return captions;
  }

  const Script layer = globe["MemoryLayer"];
  const Script layers = globe["Layers"];
  // The process id keeps test runs side by side out of each other's files.
  const std::string folder = testing::TempDir() + "orvane_layers_" + std::to_string(getpid()) + "/";
};

TEST_F(Features, AFeatureCopiesItsGeometryAndLendsTheCopy) {
  const Script feature = Create("Feature");
  feature.Set("Label", Create("Label"));
  EXPECT_EQ((Values{feature["Geometry"], feature["Label"], feature["CameraState"], feature["Layer"]}),
            Values(4, kNull));

  const Script original = PointAt(1, 2);
  // Setting copies the geometry, so the 9 written to the original afterwards is not seen. Reading
  // lends the feature's own copy, so the 7 and the heading of 30 do stick.
  feature.Set("Geometry", original).Set("CameraState", View(3, 4, 5));
  original.Set("X", 9);
  feature["Geometry"].Set("Y", 7);
  feature["CameraState"].Set("Heading", 30);
  EXPECT_EQ((Values{feature["Geometry"]["X"], feature["Geometry"]["Y"], feature["CameraState"]["Heading"]}),
            (Values{1, 7, 30}));
  // The copy has an ID of its own and cannot be mistaken for the original.
  EXPECT_NE(feature["Geometry"]["ID"], original["ID"]);
  EXPECT_EQ(feature["Label"].Set("Text", "lost")["Text"], "");  // a wrapper, but of no label
}

TEST_F(Features, ALayerAddsFindsAndRemoves) {
  const Script pump = Named("pump").Set("Description", "old pump house");
  // The page gets back the very object that it gave.
  EXPECT_EQ(layer.Call("AddFeature", pump), pump);
  for (const char* name : {"pumps", "valve"}) layer.Call("AddFeature", Named(name));
  // A feature that is already in the layer is refused and not added twice.
  EXPECT_EQ(layer.Call("AddFeature", pump), kNull);
  EXPECT_EQ(pump["Layer"].Call("IsSameRef", layer), true);

  // With true the whole name must match. With false a part is enough, so "pump" finds "pumps" too.
  EXPECT_EQ(NamesIn(layer.Call("GetFeatureByName", "pump", true)), "pump");
  EXPECT_EQ(NamesIn(layer.Call("GetFeatureByName", "pump", false)), "pumppumps");
  EXPECT_EQ(NamesIn(layer.Call("GetFeatureByDescription", "house", false)), "pump");
  // IDs count from 1 in the order of adding, and indexes from 0. The third feature is ID 3, and
  // index 3 is past the end.
  EXPECT_EQ(layer.Call("GetFeatureByID", 3)["Name"], "valve");
  EXPECT_EQ(layer.Call("GetFeatureByIndex", 3), kNull);

  const Script snapshot = layer.Call("GetAllFeatures");
  // A braced list is evaluated from left to right, so the removals happen as written: pump goes,
  // is not there a second time, then valve goes from index 1, and index -1 is refused. That leaves
  // pumps.
  EXPECT_EQ((Values{layer.Call("RemoveFeatureByID", 1), layer.Call("RemoveFeatureByID", 1),
                    layer.Call("RemoveFeatureByIndex", 1), layer.Call("RemoveFeatureByIndex", -1)}),
            (Values{true, false, true, false}));
  EXPECT_EQ(NamesIn(layer.Call("GetAllFeatures")), "pumps");
  EXPECT_EQ(pump["Layer"], kNull);
  layer.Call("RemoveAllFeature");
  // The list fetched earlier still holds all three, as it is not a live view of the layer.
  EXPECT_EQ(NamesIn(snapshot), "pumppumpsvalve");
}

TEST_F(Features, AddFeaturesCopiesWhatAnotherLayerHolds) {
  const Script a = layer.Call("AddFeature", Named("a"));
  const Script other = OpenLayer("other");
  other.Call("AddFeatures", layer.Call("GetAllFeatures"));
  // The layer already holds these features, so adding them to itself changes nothing. The other
  // layer got copies, which is why renaming a to b afterwards shows here alone.
  layer.Call("AddFeatures", layer.Call("GetAllFeatures"));
  a.Set("Name", "b");
  EXPECT_EQ(NamesIn(layer.Call("GetAllFeatures")) + NamesIn(other.Call("GetAllFeatures")), "ba");
}

TEST_F(Features, AFolderFoundWithItsChildIsCopiedOnceWithItsIdsAndSurvivesARefusedWrite) {
  for (const char* name : {"gone", "kid"}) layer.Call("AddFeature", Named(name));
  const Script box = layer.Call("AddFeature", Named("k", "FeatureFolder"));
  // This leaves the IDs 2 and 3 with no 1. A copy that was numbered afresh would get other IDs, so
  // the checks at the end can tell the difference.
  layer.Call("RemoveFeatureByID", 1);
  box.Set("Features", layer.Call("GetFeatureByName", "kid", true));
  // The layer's top now holds just the folder itself, which cannot go into itself. The refused
  // write must not empty it of the kid either.
  box.Set("Features", layer.Call("GetAllFeatures"));
  EXPECT_EQ(NamesIn(box["Features"]), "kid");

  const Script other = OpenLayer("other");
  // "k" is part of both names, so the list has the folder and its child. The child is copied along
  // with the folder and must not appear again beside it.
  other.Call("AddFeatures", layer.Call("GetFeatureByName", "k", false));
  EXPECT_EQ(NamesIn(other.Call("GetAllFeatures")), "/");
  EXPECT_EQ(other.Call("GetFeatureByID", 2)["Name"], "kid");
  EXPECT_NE(other.Call("GetFeatureByID", 3), kNull);
}

TEST_F(Features, ALayerRefusesADeletedFeature) {
  const Script feature = Named("old");
  // The feature was never in a layer, and still its deletion keeps it out of one.
  feature.Call("Delete");
  EXPECT_EQ(layer.Call("AddFeature", feature), kNull);
}

TEST_F(Features, AFolderTakesFeaturesInAndPassesItsSwitchesOn) {
  const Script a = layer.Call("AddFeature", Named("a"));
  const Script group = layer.Call("AddFeature", Named("group", "FeatureFolder"));
  group.Set("Features", layer.Call("GetAllFeatures"));  // which has the folder itself in it
  // Neither its own contents nor null may empty the folder, as the "/a" below shows. The two
  // switches reach the feature inside.
  group.Set("Features", group["Features"])
      .Set("Features", kNull)
      .Set("Visible", false)
      .Set("HighLight", true);

  EXPECT_EQ(NamesIn(layer.Call("GetAllFeatures")) + NamesIn(group["Features"]), "/a");
  EXPECT_EQ((Values{a["Parent"]["Type"], a["Visible"], a["HighLight"], group["Parent"]}),
            (Values{1, false, true, kNull}));
  EXPECT_EQ(layer.Call("GetFeatureByID", a["ID"]).Call("IsSameRef", a), true);
  // The calls for fields have nothing to work on in a folder and its collection, so they answer
  // with refusals instead of errors.
  EXPECT_EQ((Values{group.Call("SetFieldValue", 1, 2), group["Features"].Call("AddField", kNull),
                    group.Call("IsFieldValueNull")}),
            (Values{false, false, true}));

  // Removing the folder takes its contents out of the layer too.
  layer.Call("RemoveFeatureByIndex", 0);
  EXPECT_EQ(a["Layer"], kNull);
}

TEST_F(Features, FoldersMakeNoCycleAndNoEndlessChain) {
  const Script innermost = layer.Call("AddFeature", Named("inner", "FeatureFolder"));
  for (int i = 0; i < 100; ++i) {
    // The contents are fetched before the new folder is added, so each round wraps all that was
    // there in one more folder. Unlimited, that would nest a hundred deep.
    const Script contents = layer.Call("GetAllFeatures");
    layer.Call("AddFeature", Create("FeatureFolder")).Set("Features", contents);
  }
  // This tries to put the outermost folder into the innermost, which would close a circle.
  innermost.Set("Features", layer.Call("GetAllFeatures"));
  int depth = 0;
  // The check inside the loop also ends the walk if there were a circle, where it would otherwise
  // run for ever.
  for (Script above = innermost["Parent"]; above != kNull; above = above["Parent"]) ASSERT_LE(++depth, 32);
  // A limit that refused all nesting would pass the check above, so some depth is asked for.
  EXPECT_GT(depth, 20);
}

TEST_F(Features, AddMarkerAndAddModelPutEachArgumentInItsPlace) {
  // The numbers differ so that swapped arguments would show. The text colour starts with its
  // alpha, hexadecimal 80 or 128, followed by a full red. The icon's colour cannot be read as one,
  // and its green comes out as 255.
  layer.Call("AddMarker", "n", "text", "d", "i.png", "#80FF0000", "nonsense", 2, 3, 99, 4, 5, 6, 1);
  const Script marker = layer.Call("GetFeatureByIndex", 0)["Geometry"];
  const Script style = marker["Style"];
  EXPECT_EQ((Values{marker["Text"], marker["X"], marker["Y"], marker["Z"], marker["AltitudeMode"],
                    style["IconPath"], style["IconScale"], style["IconColor"]["G"],
                    style["TextStyle"]["ForeColor"]["R"], style["TextStyle"]["ForeColor"]["G"]}),
            (Values{"text", 4, 5, 6, 1, "i.png", 2, 255, 255, 0}));
  EXPECT_NEAR(style["TextStyle"]["ForeColor"]["A"].Number(), 128, 0.001);

  // The nine numbers fill position, rotation and scale in turn, so the third is Z, the fifth the
  // rotation about Y and the seventh the scale along X.
  layer.Call("AddModel", "n", "m.glb", "d", 1, 2, 3, 4, 5, 6, 7, 8, 9, 2);
  const Script feature = layer.Call("GetFeatureByIndex", 1);
  const Script model = feature["Geometry"];
  EXPECT_EQ((Values{feature["Name"], feature["Description"], model["FilePath"], model["PositonZ"],
                    model["RotateY"], model["ScaleX"], model["AltitudeMode"]}),
            (Values{"n", "d", "m.glb", 3, 5, 7, 2}));
}

TEST_F(Features, LayersAreOrderedFoundAndRemoved) {
  for (const char* stem : {"a", "b", "c", "d", "e"}) OpenLayer(stem);
  const Script c = layers.Call("GetLayerByCaption", "c");
  // Each step starts from the order that the one before left. Indexes without a neighbour to swap
  // with, or past the end, change nothing; INT32_MAX would overflow if one were added to it.
  // MoveTo puts c at index 3. The memory layer is not in the list, so removing it does nothing,
  // and Remove3 takes a path as well as a caption.
  const std::tuple<const char*, Values, const char*> steps[] = {{"MoveUp", {2}, "acbde"},
                                                                {"MoveUp", {0}, "acbde"},
                                                                {"MoveDown", {INT32_MAX}, "acbde"},
                                                                {"MoveDown", {0}, "cabde"},
                                                                {"MoveTo", {0, 3}, "abdce"},
                                                                {"Remove1", {5}, "abdce"},
                                                                {"Remove1", {0}, "bdce"},
                                                                {"Remove2", {c}, "bde"},
                                                                {"Remove2", {layer}, "bde"},
                                                                {"Remove3", {folder + "d.geojson"}, "be"},
                                                                {"Remove3", {"e"}, "b"},
                                                                {"RemoveAll", {}, ""}};
  EXPECT_EQ(layers.Call("GetLayerIndexByID", c["ID"]), 2);
  for (const auto& [method, arguments, after] : steps) {
    layers.Apply(method, arguments);
    EXPECT_EQ(Captions(), after) << method;
  }
  EXPECT_EQ(layers.Call("Add1", folder + "missing.geojson"), kNull);
}

TEST_F(Features, ThePageHearsOfLayersThatComeMoveAndGo) {
  const Script a = OpenLayer("a");
  OpenLayer("b");
  EXPECT_EQ(TakeEvents("onFireAfterLayerAdd").at(1).at(0)["Caption"], "b");
  layers.Call("MoveDown", 0);
  // The arguments are the layer, its old index and its new one.
  const Values moved = TakeEvents("onFireAfterLayerMove").at(0);
  EXPECT_EQ((Values{moved[0].Call("IsSameRef", a), moved[1], moved[2]}), (Values{true, 0, 1}));
  layers.Call("RemoveAll");
  // RemoveAll goes from the last layer to the first, so each index reported is still right at that
  // moment.
  EXPECT_EQ(TakeEvents("onFireBeforeLayerRemove"), (Events{{1}, {0}}));
  EXPECT_EQ(TakeEvents("onFireAfterLayerRemove"), Events(2));
}

TEST_F(Features, Add3CopiesALayerOfAnotherSceneAndNoOther) {
  Page other;
  const Script theirs = OpenLayer("theirs", other.Globe()).Set("Opaque", 50);
  theirs.Call("AddFeature", Named("a"));
  const Script ours = layers.Call("Add3", theirs);
  // The other page closes before the copy is read, so the copy must not lean on anything of that
  // scene.
  other.Close();
  EXPECT_EQ(NamesIn(ours.Call("GetAllFeatures")), "a");
  // A layer of the same scene is refused, be it a copy just made or the memory layer.
  EXPECT_EQ((Values{ours["Opaque"], ours["Type"], layers.Call("Add3", ours), layers.Call("Add3", layer)}),
            (Values{50, 2, kNull, kNull}));
}

TEST_F(Features, ARemovedLayerAnswersAsNoLayerAndIsNoDestination) {
  const Script opened = OpenLayer("a");
  const Script feature = opened.Call("AddFeature", Named("kept"));
  globe.Set("DestLayerFeatureAdd", opened);
  EXPECT_EQ(opened.Call("IsDestLayerFeatureAdd"), true);
  layers.Call("RemoveAll");

  // Three ways to hold no layer: one that was removed, an index past the end and a destination
  // whose layer is gone. All give the same plain answers without an error, and count as the same
  // reference.
  for (const Script& none : {opened, layers.Call("Item", 7), globe["DestLayerFeatureAdd"]}) {
    EXPECT_EQ((Values{none["Visible"], none["Opaque"], none["ObjectMinVisiblePixelSize"], none["Type"],
                      none["Bounds"], none.Call("Save"), none.Call("AddFeature", Named("x")),
                      none.Call("IsSameRef", opened)}),
              (Values{true, 100, -1, 0, kNull, false, kNull, true}));
  }
  // The feature outlives its layer for as long as the script holds it.
  EXPECT_EQ((Values{feature["Name"], feature["Layer"]}), (Values{"kept", kNull}));
}

TEST_F(Features, OnlyTheTextsThatShouldGoThroughTheCodePage) {
  // Each direction leaves its own mark, so the result tells which conversions a text went through:
  // "#a!" both, "a!" the second alone and "a" neither.
  const KyC::KyCodePage marked{[](const KyC::KyString& text) { return "#" + text; },
                               [](const KyC::KyString& text) { return text + "!"; }};
  KyC::KyUtility::SetDefaultCodePage(&marked);
  const std::tuple<Script, const char*, const char*> cases[] = {
      {Create("Feature"), "Name", "#a!"},    {Create("Feature"), "Description", "#a!"},
      {Create("GeoMarker"), "Text", "#a!"},  {Create("Label"), "Text", "a"},
      {Create("GeoModel"), "FilePath", "a"}, {layer, "Caption", "a!"}};
  for (const auto& [object, name, read] : cases) EXPECT_EQ(object.Set(name, "a")[name], read) << name;
  // The default holds for the whole process and points at a local variable, so it must be reset
  // before the test returns.
  KyC::KyUtility::SetDefaultCodePage(nullptr);
}

TEST_F(Features, AJumpToAFolderAimsAtItsLiveFeaturesAtTheirHeight) {
  Show(PointAt(10, 20).Set("Z", 9000).Set("AltitudeMode", 1));
  // If the deleted point counted, the middle would be at longitude 55 and not at 10.
  Show(PointAt(100, 0)).Call("Delete");
  globe.Call("JumpToFeature", Create("FeatureFolder").Set("Features", layer.Call("GetAllFeatures")), 700);
  EXPECT_NEAR(globe["CameraState"]["Longitude"].Number(), 10, 1e-6);
  EXPECT_NEAR(globe["CameraState"]["Altitude"].Number(), 9000, 1);
}

TEST_F(Features, FlightsAimAtTheMiddleOrEndInTheFeaturesOwnView) {
  const Script line = Shape("GeoPolyline3D", {{{10, 20, 0}, {12, 22, 0}}});
  const Script feature = Show(line);
  const auto fly = [&](const char* method, const Values& arguments) {
    // Each flight starts from the same place, so a call that does nothing is seen as a camera
    // still there. The wait gives the flight time to end.
    Look(0, 0, 5000);
    globe.Apply(method, arguments);
    Wait(5);
  };
  fly("FlyToGeometry", {line});
  ExpectView(11, 21, 100);
  fly("JumpToFeature", {feature, 700});
  ExpectView(11, 21, 700);
  fly("FlyAroundFeature1", {feature, true, 3600, 0, 4});
  ExpectView(11, 21, 5000);
  // A feature without geometry or view gives no place to go, so the camera stays at the start.
  fly("FlyToFeature", {Create("Feature")});
  ExpectView(0, 0, 5000);

  feature.Set("CameraState", View(1, 2, 300, 40, 50));
  fly("FlyToFeature", {feature});
  ExpectView(1, 2, 300, 40, 50);
  // The feature's own view, used by FlyToFeature just above, does not count here. The camera goes
  // to the middle of the line with the heading of 30, tilt of 60 and distance of 900 that were
  // passed.
  fly("FlyToFeature2", {feature, 30, 60, 900, 5});
  ExpectView(11, 21, 900, 60, 30);
  // Four of the six calls raise the event. Its first number is the last argument of the call, 4 or
  // 5, and 0 where none was given.
  EXPECT_EQ(TakeEvents("onFireFlyOver"), (Events{{0, 0}, {4, 0}, {0, 0}, {5, 0}}));
}

}  // namespace
