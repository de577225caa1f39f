// Recording edits of features, and undoing and redoing them as the scene shows them.

#include <filesystem>

#include "tests/native/camera_fixture.h"

namespace {

// The kinds of edit that AddToEditHistroy takes. An add is recorded once it is done. A removal or
// a change has to be recorded before it happens, while the old state is still there to be kept.
constexpr int kAdded = 1;
constexpr int kAboutToBeRemoved = 2;
constexpr int kAboutToBeChanged = 3;

class EditHistory : public CameraFixture {
 protected:
  // From 100 km a square of 0.1 degrees, about 11 km wide, is well in sight.
  EditHistory() { Look(0, 0, 100'000); }

  // A magenta square of 0.1 degrees, in a feature of that name in the memory layer.
  Script Square(const char* name, double x = 0, double y = 0) {
    const Script style =
        Create("SimplePolygonStyle3D").Set("FillColor", Color(255, 0, 255)).Set("OutlineVisible", false);
    const double r = 0.05;
    const Script square =
        Shape("GeoPolygon3D", {{{x - r, y - r, 0}, {x + r, y - r, 0}, {x + r, y + r, 0}, {x - r, y + r, 0}}});
    return Show(square.Set("Style", style)).Set("Name", name);
  }

  // After the timers alone, so a change that asks for no frame is not seen.
  bool Shows(double x = 0, double y = 0) {
    Tick();
    return ColorAt(Picture(*window), x, y).DistanceTo({255, 0, 255}) < 40;
  }

  // Null stands for the memory layer here, so a test that wants to pass no layer at all must call
  // the globe itself.
  Script Record(const Script& feature, int type, const Script& on = kNull) {
    return globe.Call("AddToEditHistroy", on == kNull ? layer : on, feature, type);
  }
  void Undo(int times = 1) {
    for (int i = 0; i < times; ++i) globe.Call("UnDoEdit");
  }
  void Redo(int times = 1) {
    for (int i = 0; i < times; ++i) globe.Call("ReDoEdit");
  }

  // The names of the features at the top of the memory layer, in order.
  std::string Names() {
    // The names are joined without a separator, which is why the tests use single letters.
    const Script features = layer.Call("GetAllFeatures");
    std::string names;
    for (int i = 0; i < features["Count"].Number(); ++i) names += features.Call("Item", i)["Name"].Text();
    return names;
  }

  const Script layer = globe["MemoryLayer"];
};

TEST_F(EditHistory, EachKindOfEditIsUndoneAndRedoneInTheDrawnScene) {
  struct Case {
    const char* name;
    bool shownBefore;
    std::function<void()> edit;
  };
  const Case cases[] = {
      {"added", false, [&] { Record(Square("a"), kAdded); }},
      {"removed", true,
       [&] {
         const Script feature = layer.Call("GetFeatureByIndex", 0);
         Record(feature, kAboutToBeRemoved);
         layer.Call("RemoveFeatureByID", feature["ID"]);
       }},
      {"moved", true,
       [&] {
         const Script feature = layer.Call("GetFeatureByIndex", 0);
         Record(feature, kAboutToBeChanged);
         // The square reaches 0.05 degrees from its middle, so moved by 0.2 it covers 0.15 to 0.25
         // and leaves the sampled point at 0.
         feature["Geometry"].Call("MoveXY", 0.2, 0);
       }},
      {"hidden", true,
       [&] {
         const Script feature = layer.Call("GetFeatureByIndex", 0);
         Record(feature, kAboutToBeChanged);
         feature.Set("Visible", false);
       }},
      {"deleted", true,
       [&] {
         const Script feature = layer.Call("GetFeatureByIndex", 0);
         Record(feature, kAboutToBeChanged);
         feature.Call("Delete");
       }},
  };
  for (const Case& each : cases) {
    // The history carries on from case to case. Each case ends with its edit undone, and the next
    // one's record drops it, so the cases do not meet.
    layer.Call("RemoveAllFeature");
    if (each.shownBefore) Square("a");
    // The ID is kept from before the edit, since undoing must bring the feature back under the
    // same one.
    const Script id = each.shownBefore ? layer.Call("GetFeatureByIndex", 0)["ID"] : kNull;
    each.edit();
    // Every edit in the table turns what is seen at the sampled point into its opposite, so one
    // flag gives the expectation for each step.
    EXPECT_EQ(Shows(), !each.shownBefore) << each.name;
    Undo();
    EXPECT_EQ(Shows(), each.shownBefore) << each.name;
    if (each.shownBefore) EXPECT_EQ(layer.Call("GetFeatureByID", id)["Name"], "a") << each.name;
    Redo();
    EXPECT_EQ(Shows(), !each.shownBefore) << each.name;
    // A second undo shows that redoing left the record fit to be used again.
    Undo();
    EXPECT_EQ(Shows(), each.shownBefore) << each.name;
  }
}

TEST_F(EditHistory, UndoingAnAddAndRedoingItBringsBackTheSameFeatureWithItsChanges) {
  const Script feature = Square("a");
  Record(feature, kAdded);
  Undo();
  EXPECT_EQ(feature["Layer"], kNull);
  // The feature is renamed while it is out of the layer. Redo must put back this very object, so
  // the new name comes with it, and not a copy made when the add was recorded.
  feature.Set("Name", "b");
  Redo();
  EXPECT_EQ(Names(), "b");
  EXPECT_TRUE(layer.Call("GetFeatureByIndex", 0).Call("IsSameRef", feature) == true);
}

TEST_F(EditHistory, AFeatureRemovedFromAFolderReturnsToIt) {
  const Script folder = layer.Call("AddFeature", Create("FeatureFolder"));
  const Script feature = Square("a");
  // Giving the found feature to the folder moves it in from the top of the layer.
  folder.Set("Features", layer.Call("GetFeatureByName", "a", true));
  Record(feature, kAboutToBeRemoved);
  layer.Call("RemoveFeatureByID", feature["ID"]);
  EXPECT_FALSE(Shows());
  Undo();
  EXPECT_TRUE(Shows());
  EXPECT_TRUE(layer.Call("GetFeatureByID", feature["ID"])["Parent"].Call("IsSameRef", folder) == true);
}

TEST_F(EditHistory, UndoAndRedoStopAtTheEndsOfTheHistory) {
  // With nothing recorded yet, both calls must do nothing and leave the history usable.
  Undo();
  Redo();
  Record(Square("a"), kAdded);
  Record(Square("b"), kAdded);
  // One more than there are records, in both directions. The surplus call must not shift the
  // position, or the single undo below would not take away b.
  Undo(3);
  EXPECT_EQ(Names(), "");
  Redo(3);
  EXPECT_EQ(Names(), "ab");
  Undo();
  EXPECT_EQ(Names(), "a");
}

TEST_F(EditHistory, ANewRecordDropsWhatWasUndone) {
  Record(Square("a"), kAdded);
  Record(Square("b"), kAdded);
  Undo();
  // Recorded while b is undone, so b's record goes and the redo finds nothing. The two undos then
  // take away c and a.
  Record(Square("c"), kAdded);
  Redo();
  EXPECT_EQ(Names(), "ac");
  Undo(2);
  EXPECT_EQ(Names(), "");
}

TEST_F(EditHistory, TheOldestEditsGoBeyondTheSize) {
  EXPECT_EQ(globe["EditHistorySize"], 50);
  globe.Set("EditHistorySize", 3);
  for (const char* name : {"a", "b", "c"}) Record(Square(name), kAdded);
  // The smaller size drops the record of a, and recording d drops that of b. Of the four undos two
  // find something, d and c, so a and b stay.
  globe.Set("EditHistorySize", 2);
  Record(Square("d"), kAdded);
  Undo(4);
  EXPECT_EQ(Names(), "ab");

  // While nothing is left that was done, the last undone go, so that the rest are redone in order.
  Redo();
  EXPECT_EQ(Names(), "abc");
  Undo();
  // Both c and d are undone at this point. Shrinking to one drops d, the later of them, so the two
  // redos bring back c alone.
  globe.Set("EditHistorySize", 1);
  Redo(2);
  EXPECT_EQ(Names(), "abc");
}

TEST_F(EditHistory, ASizeOfNothingRecordsNothing) {
  // A negative size is stored as 0. The undo finds no record, so the square of each round stays:
  // one after the first, two after the second.
  for (const int size : {0, -5}) {
    globe.Set("EditHistorySize", size);
    EXPECT_EQ(globe["EditHistorySize"], 0);
    EXPECT_EQ(Record(Square("a"), kAdded), false);
    Undo();
    EXPECT_EQ(Names().size(), size == 0 ? 1 : 2);
  }
}

TEST_F(EditHistory, RecordingRefusesWhatItCannotUndo) {
  const Script feature = Square("a");
  const Script loose = Create("Feature");
  // A second page has a memory layer of its own, which does not hold the feature.
  Page another;
  const Script other = another.Globe()["MemoryLayer"];
  const std::tuple<const char*, Script, Script, int> refused[] = {
      {"no layer", kNull, feature, kAdded},
      {"no feature", layer, kNull, kAdded},
      {"type 0", layer, feature, 0},
      {"type 4", layer, feature, 4},
      {"a feature in no layer", layer, loose, kAdded},
      {"another layer", other, feature, kAdded},
  };
  for (const auto& [name, on, what, type] : refused) {
    EXPECT_EQ(globe.Call("AddToEditHistroy", on, what, type), false) << name;
  }
  Undo();
  EXPECT_EQ(Names(), "a");
  // The same feature is accepted with a fitting layer and type, so the refusals above were due to
  // the arguments. The undo before it shows that they recorded nothing.
  EXPECT_EQ(Record(feature, kAdded), true);
}

TEST_F(EditHistory, EditsOfARemovedLayerAreDropped) {
  const std::string path = testing::TempDir() + "orvane_edits_" + std::to_string(getpid()) + ".geojson";
  // Saving the memory layer is just a way to get a valid file. The process id keeps runs side by
  // side from sharing it, and the open layer no longer needs the file once it is loaded.
  layer.Call("SaveAs", path);
  const Script fileLayer = globe["Layers"].Call("Add1", path);
  std::filesystem::remove(path);
  const Script inFile = fileLayer.Call("AddFeature", Create("Feature"));

  Record(Square("a"), kAdded);
  Record(inFile, kAboutToBeChanged, fileLayer);
  Record(inFile, kAdded, fileLayer);
  // The history holds the add of a and two edits in the file's layer. Removing that layer takes
  // its two out, so a single undo reaches a.
  globe["Layers"].Call("Remove2", fileLayer);
  EXPECT_EQ(Record(inFile, kAdded, fileLayer), false);

  Undo();
  EXPECT_EQ(Names(), "");
  Redo();
  EXPECT_EQ(Names(), "a");
  // Nothing is left to redo, and the call must not bring back an edit of the removed layer.
  Redo();
  EXPECT_TRUE(Shows());
}

}  // namespace
