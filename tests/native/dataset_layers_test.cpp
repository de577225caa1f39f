// Layers that show a dataset, the dataset of a feature, and the pipes of a dataset joined.

#include <filesystem>

#include "engine/common/file.h"
#include "tests/native/camera_fixture.h"

namespace {

namespace fs = std::filesystem;

// Two squares of 0.1 degrees, at longitude 0 and 0.3.
constexpr char kSquares[] = R"({"type":"FeatureCollection","features":[
{"type":"Feature","id":1,"properties":{"name":"a"},
 "geometry":{"type":"Polygon","coordinates":[[[-0.05,-0.05],[0.05,-0.05],[0.05,0.05],[-0.05,0.05],[-0.05,-0.05]]]}},
{"type":"Feature","id":2,"properties":{"name":"b"},
 "geometry":{"type":"Polygon","coordinates":[[[0.25,-0.05],[0.35,-0.05],[0.35,0.05],[0.25,0.05],[0.25,-0.05]]]}}]})";

// Gives a test a folder for its files and a view that holds both squares. Open writes a text into
// the folder and opens it as a dataset, Squares also paints it, and Shows judges by the rendered
// colour whether a feature is drawn. The paint is set on features in memory, so a dataset read
// again from a file saved without it needs Paint before Shows can find magenta.
class DatasetLayers : public CameraFixture {
 protected:
  // The process id keeps test processes that run at once out of each other's folders, and
  // remove_all clears what an earlier run with the same id left. The camera looks at longitude
  // 0.15, midway between the squares.
  DatasetLayers() : folder_(fs::path(testing::TempDir()) / ("orvane_layers_" + std::to_string(getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Look(0.15, 0, 100'000);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  Script Manager() { return globe["DataManager"]; }
  // Overwrites a file of the same name, so a second Open in one test needs another name if the
  // first file still matters.
  Script Open(const std::string& text, const std::string& name = "squares.geojson") {
    KyC::KyFile::Write(PathOf(name), text);
    return Manager().Call("AddFileDataset", PathOf(name));
  }
  // The squares, magenta.
  Script Squares() { return Paint(Open(kSquares)); }
  // Expects features with the IDs 1 and 2, as in kSquares. Returns its argument so that Squares
  // can chain it. This overload would hide the inherited Paint, hence the using declaration below.
  Script Paint(const Script& squares) {
    const Script style =
        Create("SimplePolygonStyle3D").Set("FillColor", Color(255, 0, 255)).Set("OutlineVisible", false);
    for (int id : {1, 2}) squares.Call("GetFeatureByID", id)["Geometry"].Set("Style", style);
    return squares;
  }
  using Page::Paint;
  // Ticks first so that pending edits reach the picture, then samples one pixel on the equator.
  // The colour may differ from pure magenta by a distance of less than 40.
  bool Shows(double longitude) {
    Tick();
    return ColorAt(Picture(*window), longitude, 0).DistanceTo({255, 0, 255}) < 40;
  }
  // Takes a layer or a dataset alike, since both answer GetAllFeatures, which lets a test compare
  // the two directly.
  static int Count(const Script& holder) {
    return static_cast<int>(holder.Call("GetAllFeatures")["Count"].Number());
  }
  // Runs the action with stderr captured and returns what was written there. Expectations placed
  // inside the action still count for the test.
  std::string Reported(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }

  const Script layers = globe["Layers"];
  fs::path folder_;
};

TEST_F(DatasetLayers, EveryLayerOverADatasetShowsItsEditsWhicheverRoadTheyTake) {
  const Script dataset = Squares();
  const Script first = layers.Call("Add2", dataset);
  const Script second = layers.Call("Add2", dataset);
  ASSERT_NE(first, kNull);
  EXPECT_EQ((Values{first["Type"], first["Name"], first["Dataset"]["Name"], Count(first), Count(second)}),
            (Values{2, "squares", "squares", 2, 2}));
  EXPECT_TRUE(Shows(0) && Shows(0.3));

  // A script's edit through one layer.
  second.Call("RemoveFeatureByID", 2);
  // The removal went through the second layer, yet the first layer and the dataset lose the
  // feature too, because the layers share the dataset's features.
  EXPECT_EQ((Values{Count(first), Count(dataset)}), (Values{1, 1}));
  EXPECT_FALSE(Shows(0.3));

  // The pointer's: the Delete key removes what it selected, from the first layer over the dataset.
  Paint();
  const Script pixel = globe.Call("SceneToScreen", Point(0, 0));
  ASSERT_NE(globe.Call("HitTest", pixel["X"], pixel["Y"], true, false), kNull);
  // Both layers have a feature under this pixel; the selection must name the layer that was added
  // first.
  EXPECT_EQ(globe.Call("GetSelectObject", 0)["Layer"]["ID"], first["ID"]);
  Send(FB::KeyDownEvent{{static_cast<unsigned>(Platform::Key::kDelete)}});
  EXPECT_EQ((Values{Count(second), Count(dataset)}), (Values{0, 0}));
  EXPECT_FALSE(Shows(0));

  // The edit history's.
  globe.Call("UnDoEdit");
  // One undo takes back the Delete key's removal and no more: feature 1 returns, feature 2 stays
  // removed, so the count is 1 and not 2.
  EXPECT_EQ((Values{Count(second), Count(dataset)}), (Values{1, 1}));
  EXPECT_TRUE(Shows(0));

  // What the layers show is what the dataset saves.
  EXPECT_EQ(second.Call("Save"), true);
  // Dropping the sources makes the next call read the saved file instead of finding the dataset
  // still open.
  Manager().Call("DeleteAllDataSources");
  const Script reopened = Manager().Call("AddFileDataset", PathOf("squares.geojson"));
  EXPECT_EQ((Values{Count(reopened), reopened.Call("GetFeatureByIndex", 0)["Name"]}), (Values{1, "a"}));
}

TEST_F(DatasetLayers, ALayerIsEmptyWhileItsDatasetIsClosedAndOnceItIsGone) {
  const Script dataset = Squares();
  const Script layer = layers.Call("Add2", dataset);
  EXPECT_TRUE(Shows(0));
  dataset.Call("Close");
  EXPECT_EQ(Count(layer), 0);
  EXPECT_FALSE(Shows(0));

  // Adding a layer must work here too: it starts empty and fills when the dataset opens, as the
  // count of 2 below shows.
  const Script later = layers.Call("Add2", dataset);  // over a dataset that is closed still
  EXPECT_EQ(dataset.Call("Open"), true);
  EXPECT_EQ((Values{Count(layer), Count(later)}), (Values{2, 2}));
  Paint(dataset);  // the styles were never saved
  // The layers are hidden in turn, so each has to draw the square by itself.
  later.Set("Visible", false);
  EXPECT_TRUE(Shows(0.3));
  layer.Set("Visible", false);
  later.Set("Visible", true);
  EXPECT_TRUE(Shows(0.3));
  layer.Set("Visible", true);

  Manager().Call("DeleteAllDataSources");
  // The script handles outlive the dataset. Calls on the orphaned layer must answer null, 0 or
  // false and report why, and the refused SaveAs must leave no file behind.
  std::string reason = Reported([&] {
    EXPECT_EQ((Values{layer["Dataset"], Count(layer), layer.Call("Save"),
                      layer.Call("SaveAs", PathOf("copy.geojson"))}),
              (Values{kNull, 0, false, false}));
  });
  EXPECT_NE(reason.find("gone"), std::string::npos) << reason;
  EXPECT_FALSE(Shows(0) || Shows(0.3) || fs::exists(PathOf("copy.geojson")));
}

TEST_F(DatasetLayers, AFeatureKnowsTheDatasetThatHoldsItUntilThatIsGone) {
  const Script dataset = Squares();
  const Script feature = dataset.Call("GetFeatureByID", 1);
  // Taken while the dataset exists, to see below what a handle answers once it is gone: an empty
  // name, whereas asking the feature again gives null.
  const Script held = feature["Dataset"];
  EXPECT_EQ(held["Name"], "squares");
  EXPECT_EQ(Show(Create("GeoPoint3D"))["Dataset"], kNull);
  KyC::KyFile::Write(PathOf("plain.geojson"), kSquares);
  // A layer made straight from a file has no dataset, so its features name none, although the
  // content is the same.
  EXPECT_EQ(layers.Call("Add1", PathOf("plain.geojson")).Call("GetFeatureByID", 1)["Dataset"], kNull);

  Manager().Call("DeleteAllDataSources");
  EXPECT_EQ((Values{feature["Dataset"], held["Name"]}), (Values{kNull, ""}));
}

TEST_F(DatasetLayers, NoTerrainComesOfADatasetAndOnlyADatasetLayerHasOne) {
  const Script dataset = Squares();
  const Script terrains = globe["Terrains"];
  const std::string reason = Reported([&] { EXPECT_EQ(terrains.Call("Add2", dataset), kNull); });
  EXPECT_NE(reason.find("no heights"), std::string::npos) << reason;
  // The refused calls must add nothing: the terrain count stays 0, and item 0 of the empty
  // collection yields null when asked for its dataset.
  EXPECT_EQ((Values{terrains.Call("Add2", kNull), terrains["Count"], terrains.Call("Item", 0)["Dataset"],
                    layers.Call("Add2", kNull), globe["MemoryLayer"]["Dataset"]}),
            (Values{kNull, 0, kNull, kNull, kNull}));
  const Script layer = layers.Call("Add2", dataset);
  layer.Set("Dataset", kNull);  // written, and ignored
  EXPECT_EQ(layer["Dataset"]["Name"], "squares");
}

TEST_F(DatasetLayers, ALayerOverANetworkShowsItsEdges) {
  // The branch starts at 0.1, in the middle of the main and not at one of its ends.
  const Script pipes = Open(R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"main"},"geometry":{"type":"LineString","coordinates":[[0,0],[0.2,0]]}},
{"type":"Feature","properties":{"name":"branch"},"geometry":{"type":"LineString","coordinates":[[0.1,0],[0.1,0.1]]}}]})",
                            "pipes.geojson");
  const Script source = Manager().Call("CreateDataSource", PathOf("water.gpkg"), "", "", "", "", "", 1);
  const Script network =
      Manager().Call("GeneratePipelineNetwork1", source, pipes, "water.mains", 1.0, 1.0, "", "", true, false);
  ASSERT_NE(network, kNull);
  const Script layer = layers.Call("Add2", network);
  const Script edges = network["EdgeDataset"];
  // The layer takes its caption and dataset name from the network, but its features are those of
  // the edge dataset.
  EXPECT_EQ((Values{Count(layer), layer["Caption"], layer["Dataset"]["Name"],
                    layer["Dataset"].Call("IsFeatureDataset")}),
            (Values{Count(edges), "water.mains", "water.mains", false}));
  // At least two edges are needed, since one is removed below and the feature at index 0 is read
  // afterwards.
  ASSERT_GT(Count(layer), 1);

  const int before = Count(layer);
  edges.Call("RemoveFeatureByIndex", 0);
  EXPECT_EQ(Count(layer), before - 1);
  // A feature names the edge dataset that holds it, while the layer itself names the network.
  EXPECT_EQ(layer.Call("GetFeatureByIndex", 0)["Dataset"]["Name"], edges["Name"]);
}

// Pipes whose ends lie near the origin, with the places in metres east and north.
class DatasetJoints : public DatasetLayers {
 protected:
  // Degrees to a metre along the equator or a meridian. Multiplying turns metres into degrees,
  // dividing turns them back.
  static constexpr double kMetre = 180 / KyC::kPi / KyC::kEarthRadius;

  // Writes the pipes as GeoJSON and opens them. A comma goes before an item unless the text ends
  // in an opening bracket, which marks the first of a list. The z of a place is not written.
  // std::to_string keeps six decimals, so places are rounded to a millionth of a degree, about
  // 0.11 m.
  Script Pipes(const std::string& name, const std::vector<Places>& pipes) {
    std::string text = R"({"type":"FeatureCollection","features":[)";
    for (const Places& pipe : pipes) {
      text += std::string(text.back() == '[' ? "" : ",") +
              R"({"type":"Feature","properties":{},"geometry":{"type":"LineString","coordinates":[)";
      for (const auto& [x, y, z] : pipe) {
        text += (text.back() == '[' ? "" : ",") +
                ("[" + std::to_string(x * kMetre) + "," + std::to_string(y * kMetre) + "]");
      }
      text += "]}}";
    }
    Script dataset = Open(text + "]}", name + ".geojson");
    for (int i = 0; i < Count(dataset); ++i) {
      // Joints are kept in the pipe style, so each pipe needs one before Joints can read it.
      dataset.Call("GetFeatureByIndex", i)["Geometry"].Set("Style", Create("PipeLineStyle3D"));
    }
    return dataset;
  }
  // Magenta pipes, seen from where a pixel is a metre.
  Script Mains(const std::vector<Places>& pipes) {
    Look(0, 0, kMetrePerPixel);
    Script dataset = Pipes("mains", pipes);
    for (int i = 0; i < Count(dataset); ++i) {
      dataset.Call("GetFeatureByIndex", i)["Geometry"]["Style"]
          .Set("LineColor", Color(255, 0, 255))
          .Set("Radius", 3);
    }
    return dataset;
  }
  // Whether something is drawn there, on the equator, over the sea beside the pipes.
  bool Covers(double east) {
    const Picture picture = Paint();
    // The background is sampled 40 m north of the origin in the same picture, clear of pipes that
    // run along the equator.
    return ColorAt(picture, east * kMetre, 0).DistanceTo(ColorAt(picture, 0, 40 * kMetre)) > 60;
  }
  // Metres east of the origin of the last point in the pipe's first part.
  static double EastOfTail(const Script& pipe) {
    const Script part = pipe["Geometry"].Call("Item", 0);
    return part.Call("Item", static_cast<int>(part["Count"].Number()) - 1)["X"].Number() / kMetre;
  }
  static constexpr double kMetrePerPixel = 362.13;

  // Two flags for each pipe in index order, head before tail: {true, false, false, true} means the
  // head of the first and the tail of the second are joined.
  static std::vector<bool> Joints(const Script& dataset) {
    std::vector<bool> joints;
    for (int i = 0; i < Count(dataset); ++i) {
      const Script style = dataset.Call("GetFeatureByIndex", i)["Geometry"]["Style"];
      joints.push_back(!(style["HeadJointParam"] == kNull));
      joints.push_back(!(style["TailJointParam"] == kNull));
    }
    return joints;
  }
};

TEST_F(DatasetJoints, ADatasetClearsAJointThatMoreThanOnePipeMeetsCountingBothEndsOfEachPair) {
  // The first's head, the second's tail and the third's tail meet.
  const Script dataset =
      Pipes("three", {{{1, 0, 0}, {60, 0, 0}}, {{-60, 0, 0}, {-1, 0, 0}}, {{0, -60, 0}, {0, -1, 0}}});
  // The three ends lie 2, 1.41 and 1.41 m apart, so 0.5 reaches none of the pairs and 3.0 reaches
  // all of them.
  globe.Call("ButtjointPipelineDataset", dataset, false, 0.5);  // too far apart
  EXPECT_EQ(Joints(dataset), std::vector<bool>(6, false));
  globe.Call("ButtjointPipelineDataset", dataset, false, 3.0);
  EXPECT_EQ(Joints(dataset), std::vector<bool>(6, false));  // each end met two others

  const Script pair = Pipes("two", {{{1, 0, 0}, {60, 0, 0}}, {{-60, 0, 0}, {-0.05, 0, 0}}});
  // The variant called next takes no tolerance argument and uses this property; the gap of about 1
  // m is within 2.
  globe.Set("ButtjointTolerance", 2);
  globe.Call("ButtjointPipelineDataset1", pair);
  EXPECT_EQ(Joints(pair), (std::vector<bool>{true, false, false, true}));
  // The two flags choose heads and tails: here the tail joint goes and the head joint stays, until
  // the next call clears heads as well.
  globe.Call("CancelPipelineDatasetJoint", pair, false, true);
  EXPECT_EQ(Joints(pair), (std::vector<bool>{true, false, false, false}));
  globe.Call("CancelPipelineDatasetJoint", pair, true, true);
  EXPECT_EQ(Joints(pair), std::vector<bool>(4, false));

  globe.Call("ButtjointPipelineDataset", kNull, false, 3.0);  // nothing to do
  pair.Call("Close");
  // Joining a closed dataset must do no harm: it still opens afterwards with both pipes.
  globe.Call("ButtjointPipelineDataset", pair, false, 3.0);
  EXPECT_EQ(pair.Call("Open"), true);
  EXPECT_EQ(Count(pair), 2);
}

TEST_F(DatasetJoints, JoiningADatasetShowsInItsLayersAndTheMovedEndsAreSaved) {
  const Script dataset = Mains({{{-60, 0, 0}, {-4, 0, 0}}, {{4, 0, 0}, {60, 0, 0}}});
  const Script shown = layers.Call("Add2", dataset);
  // Makes sure that the pipes are drawn and the gap is open, so that cover at 0 later can be put
  // down to the join.
  ASSERT_TRUE(Covers(-30) && !Covers(0));

  // The gap runs from -4 to 4, and rounding in the file makes it slightly more than 8 m, which 8.1
  // still covers. The first pipe's tail moves from -4 to 0, halfway.
  globe.Call("ButtjointPipelineDataset", dataset, true, 8.1);
  EXPECT_TRUE(Covers(0) && Covers(-2) && Covers(2));
  EXPECT_NEAR(EastOfTail(shown.Call("GetFeatureByIndex", 0)), 0, 1e-6);

  ASSERT_EQ(dataset.Call("Save"), true);
  Manager().Call("DeleteAllDataSources");
  const Script reopened = Manager().Call("AddFileDataset", PathOf("mains.geojson"));
  // A millimetre is allowed after the trip through the file, a thousand times more than for the
  // value in memory.
  EXPECT_NEAR(EastOfTail(reopened.Call("GetFeatureByIndex", 0)), 0, 1e-3);
}

TEST_F(DatasetJoints, AJointPieceBetweenPipesOfADatasetJoinsTheDatasetShowsInEveryLayerOverItAndIsSaved) {
  const Script dataset = Mains({{{-60, 0, 0}, {-6, 0, 0}}, {{6, 0, 0}, {60, 0, 0}}});
  const Script picked = layers.Call("Add2", dataset);
  const Script other = layers.Call("Add2", dataset);
  Paint();
  for (const double east : {-30.0, 30.0}) {
    const Script pixel = globe.Call("SceneToScreen", Point(east * kMetre, 0));
    ASSERT_NE(globe.Call("HitTest", pixel["X"], pixel["Y"], true, false), kNull) << east;
  }
  ASSERT_FALSE(Covers(0));

  // The call names no pipes; it works on the two that the hits above selected, on either side of
  // the 12 m gap.
  const Script piece = globe.Call("InsertJointPipeline", false);
  ASSERT_NE(piece, kNull);
  EXPECT_EQ((Values{Count(dataset), Count(other), piece["Dataset"]["Name"]}), (Values{3, 3, "mains"}));
  // With the layer that was added first hidden, whatever covers the gap is drawn by the other one.
  picked.Set("Visible", false);
  EXPECT_TRUE(Covers(0));

  ASSERT_EQ(dataset.Call("Save"), true);
  Manager().Call("DeleteAllDataSources");
  EXPECT_EQ(Count(Manager().Call("AddFileDataset", PathOf("mains.geojson"))), 3);
}

TEST_F(DatasetJoints, TheJointsOfADatasetAreSavedWithItsPipes) {
  const Script pair = Mains({{{1, 0, 0}, {60, 0, 0}}, {{-60, 0, 0}, {-0.05, 0, 0}}});
  globe.Set("ButtjointTolerance", 2);
  globe.Call("ButtjointPipelineDataset1", pair);
  ASSERT_EQ(pair.Call("Save"), true);
  Manager().Call("DeleteAllDataSources");
  const Script reopened = Manager().Call("AddFileDataset", PathOf("mains.geojson"));
  // The join is not run again after reopening, so these flags can come from nowhere but the file.
  EXPECT_EQ(Joints(reopened), (std::vector<bool>{true, false, false, true}));
}

}  // namespace
