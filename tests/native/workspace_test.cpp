// Workspaces: the whole scene in one file, taken in only when every part of it can be read.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/common/file.h"
#include "tests/native/camera_fixture.h"

namespace {

namespace fs = std::filesystem;

// GeoJSON puts the longitude first. The tests recognise the file again by the name of its one
// feature.
constexpr char kCity[] = R"({"type":"FeatureCollection","features":[
  {"type":"Feature","properties":{"name":"Bern"},"geometry":{"type":"Point","coordinates":[7.45,46.95]}}]})";

// Two by two cells of one degree from the corner at 7, 46 cover 7 to 9 east and 46 to 48 north, so
// the view that FillScene jumps to looks at this terrain.
std::string Grid() { return "ncols 2\nnrows 2\nxllcorner 7\nyllcorner 46\ncellsize 1\n100 200\n300 400\n"; }

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the bytes as they were written, since files are compared whole. A file that
  // cannot be opened reads as an empty string.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Each test gets a folder of its own, which also serves as the engine's temporary path while the
// test runs.
class WorkSpace : public CameraFixture {
 protected:
  // The process id keeps test processes that run side by side out of each other's folder.
  WorkSpace() : folder_(fs::temp_directory_path() / ("orvane-workspace-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_ / "data");
    KyC::KyFile::m_strAppTempPath = (folder_ / "Temp/").string();
  }
  void TearDown() override {
    // The path is a static of the engine and outlives the fixture, so it is put back before the
    // folder it points to is removed.
    KyC::KyFile::m_strAppTempPath = temp_;
    fs::remove_all(folder_);
  }

  // An existing file is replaced. The stream is a temporary that closes at the end of its
  // statement, so the text is on disk before the path is returned. Tests also call this with empty
  // text just to get a path to save to.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return (folder_ / name).string();
  }

  // A scene with one of everything that a workspace holds.
  void FillScene(Page& page) {
    const Script scene = page.Globe();
    const Script city = scene["Layers"].Call("Add1", Write("data/city.geojson", kCity));
    // The layer is hidden here and the tour further down makes it visible, so a test can see
    // whether the tour reached it.
    city.Set("Caption", "Cities")
        .Set("Visible", false)
        .Set("Opaque", 40)
        .Set("ObjectMaxVisibleDistance", 9e4);
    scene["Layers"].Call("AddTileLayer", 1, 256, 2, 9, -10.0, 20.0, 30.0, 60.0, "png",
                         "https://tiles.test/{z}/{x}/{y}", "streets", "image");
    scene["Terrains"].Call("Add1", Write("data/hill.asc", Grid())).Set("Caption", "Hill");
    page.Show(page.Shape("GeoPolyline3D", {{{7, 46, 0}, {8, 47, 0}}})).Set("Name", "road");
    scene["MemoryLayer"].Set("Visible", false).Set("Opaque", 30);
    const Script pit = page.Create("GeoPit").Set("PitDepth", 12.0);
    pit.Set("PitPolygon", page.Shape("GeoPolygon3D", {{{7, 46, 0}, {7.1, 46, 0}, {7.1, 46.1, 0}}}));
    scene.Call("AddPit", "dig", pit);
    scene.Set("GroundOpaque", 0.5).Set("TerrainExra", 2.0);
    scene.Call("JumpToCameraState", page.View(7.5, 46.5, 20'000, 30, 45));
    const Script tour = scene["AnimationPages"].Call("AddAnimationPage", "tour");
    tour.Set("FrameCount", 90).Set("FPS", 30).Set("RepeatCount", 3);
    tour.Call("AddBreakPoint", page.Create("AniBreakPoint").Set("Frame", 45).Set("Duration", 2));
    const Script line = tour.Call("AddObjTimeLine", page.Create("AniObjTimeLine").Set("Name", "city"));
    // The tour refers to the very layer added above. The saved file has to keep that tie, not just
    // describe a layer like it.
    line.Set("AniObject", page.Create("AniLayer").Set("Layer", city));
    // The effect starts at frame 30 and takes 5 frames, so from frame 35 on the city layer is
    // shown.
    line.Call("AddKeyFrame", page.Create("AniKeyFrame").Set("Frame", 30))
        .Call("AddEffect", page.Create("AniEffectVisibility").Set("Visible", true).Set("FrameCount", 5));
  }

  // All that the scene's workspace holds, as its file.
  std::string Snapshot(Page& page) {
    // The file is written over by each call, and it lies in the same folder whichever page is
    // saved. Relative paths therefore come out alike, and the snapshots of two pages can be
    // compared as text.
    const fs::path path = folder_ / "snapshot.json";
    page.Globe().Call("SaveAsWorkSpace", path.string());
    return ReadFile(path);
  }

  fs::path folder_;
  // This initializer runs before the constructor's body replaces the path, so it holds the value
  // to restore.
  KyC::KyString temp_ = KyC::KyFile::m_strAppTempPath;
};

TEST_F(WorkSpace, ASavedSceneComesBackWhole) {
  FillScene(*this);
  const std::string saved = Write("scene.json", "");
  globe.Call("SaveAsWorkSpace", saved);
  // Paths are written relative to the workspace, and no password anywhere.
  EXPECT_NE(ReadFile(saved).find(R"("path":"data/city.geojson")"), std::string::npos);

  Page other;
  const Script scene = other.Globe();
  // Opening has to succeed before anything else is worth reading, so a failure ends the test here.
  ASSERT_EQ(scene.Call("OpenWorkSpace", saved), true);
  const Script layers = scene["Layers"];
  ASSERT_EQ(layers["Count"].Number(), 2);
  const Script city = layers.Call("Item", 0);
  EXPECT_EQ(city["Caption"].Text(), "Cities");
  EXPECT_EQ(city["Visible"], false);
  // The opacity may come back slightly rounded, unlike the distance below, which has to be exact.
  EXPECT_NEAR(city["Opaque"].Number(), 40, 1e-4);
  EXPECT_EQ(city["ObjectMaxVisibleDistance"].Number(), 9e4);
  EXPECT_EQ(city.Call("GetFeatureByIndex", 0)["Name"].Text(), "Bern");
  const Script streets = layers.Call("Item", 1);
  EXPECT_EQ(streets["Name"].Text(), "streets");
  EXPECT_EQ(streets["EndLevel"].Number(), 9);
  EXPECT_EQ(scene["Terrains"].Call("Item", 0)["Caption"].Text(), "Hill");
  const Script memory = scene["MemoryLayer"];
  EXPECT_EQ(memory.Call("GetFeatureByIndex", 0)["Name"].Text(), "road");
  EXPECT_EQ(memory["Visible"], false);
  EXPECT_NEAR(memory["Opaque"].Number(), 30, 1e-4);
  EXPECT_EQ(scene.Call("GetPitByName", "dig")["PitDepth"].Number(), 12);
  EXPECT_EQ(scene["GroundOpaque"].Number(), 0.5);
  EXPECT_EQ(scene["CameraState"]["Heading"].Number(), 45);
  const Script tour = scene["AnimationPages"].Call("GetAt", 0);
  EXPECT_EQ(tour["Name"].Text(), "tour");
  EXPECT_EQ(tour["FrameCount"].Number(), 90);
  EXPECT_EQ(tour["RepeatCount"].Number(), 3);
  EXPECT_EQ(tour["BreakPointCount"].Number(), 1);
  // Its object found the layer that came with it again, and its effect shows.
  const Script line = tour.Call("GetHeadObjTimeLine");
  EXPECT_EQ(line["Name"].Text(), "city");
  EXPECT_EQ(line["AniObject"]["Layer"]["Caption"].Text(), "Cities");
  EXPECT_EQ(line.Call("GetKeyFrameAt", 0).Call("GetEffectAt", 0)["FrameCount"].Number(), 5);
  // And nothing was lost or added on the way.
  EXPECT_EQ(Snapshot(other), Snapshot(*this));
  // This comes after the comparison of the snapshots, because it changes the scene. Frame 40 lies
  // past the end of the effect at 30 + 5 = 35, so the layer that was saved hidden has to be
  // visible now.
  tour.Set("CurFrame", 40);
  EXPECT_EQ(city["Visible"], true);
}

TEST_F(WorkSpace, AMovedFolderOpens) {
  Write("data/city.geojson", kCity);
  const std::string text =
      R"({"orvane":"workspace","version":1,"layers":[{"kind":"file","path":"data/city.geojson"}]})";
  Write("scene.json", text);
  // The data and the workspace file both leave their first place, so the layer can only be found
  // relative to where the workspace file lies now.
  fs::rename(folder_ / "data", folder_ / "moved-data");
  // Paths reach the engine as their UTF-8 bytes.
  const fs::path moved = folder_ / "verschoben – Zürich";
  fs::create_directories(moved);
  fs::rename(folder_ / "moved-data", moved / "data");
  fs::rename(folder_ / "scene.json", moved / "scene.json");

  ASSERT_EQ(globe.Call("OpenWorkSpace", (moved / "scene.json").string()), true);
  EXPECT_EQ(globe["Layers"]["Count"].Number(), 1);
}

TEST_F(WorkSpace, AFileThatCannotBeReadWholeLeavesTheSceneAsItWas) {
  FillScene(*this);
  const std::string saved = Write("good.json", "");
  globe.Call("SaveAsWorkSpace", saved);
  const std::string good = ReadFile(saved);
  const std::string before = Snapshot(*this);

  std::string newer = good;
  // The text replaced is 11 characters long, as is the new one. If the writer ever spelled it
  // differently, find would give npos and replace would throw, so the case cannot quietly turn
  // into a good file.
  newer.replace(newer.find(R"("version":1)"), 11, R"("version":2)");
  std::string missing = good;
  // Both paths have 17 characters. Only the path changes, so the file is still whole JSON with a
  // layer whose data is not there.
  missing.replace(missing.find("data/city.geojson"), 17, "data/gone.geojson");
  // The cases fail at different depths: text that is not whole JSON, JSON that is no workspace, a
  // version that is too new, and a right header over a layer that cannot be made.
  const std::pair<const char*, std::string> broken[] = {
      {"truncated", good.substr(0, good.size() - 40)},
      {"newer", newer},
      {"missing", missing},
      {"not a workspace", kCity},
      {"a layer of no kind", R"({"orvane":"workspace","version":1,"layers":[{"kind":"?"}]})"},
      {"empty", ""}};
  for (const auto& [what, text] : broken) {
    EXPECT_EQ(globe.Call("OpenWorkSpace", Write("broken.json", text)), false) << what;
    // The snapshot was taken once, before the first attempt, so traces left by an earlier case
    // would show here too.
    EXPECT_EQ(Snapshot(*this), before) << what;
  }
  EXPECT_EQ(globe.Call("OpenWorkSpace", (folder_ / "none.json").string()), false);
  EXPECT_EQ(Snapshot(*this), before);
}

TEST_F(WorkSpace, ADatasetLayerFindsItsSourceAgainAndAFailedOpenClosesWhatItOpened) {
  const Script dataset = globe["DataManager"].Call("AddFileDataset", Write("data/city.geojson", kCity));
  // This layer is made from a dataset, not from a path, so the source has to be opened again
  // before the layer can be.
  globe["Layers"].Call("Add2", dataset).Set("Caption", "From the dataset");
  const std::string saved = Write("scene.json", "");
  globe.Call("SaveAsWorkSpace", saved);

  Page other;
  const Script scene = other.Globe();
  ASSERT_EQ(scene.Call("OpenWorkSpace", saved), true);
  const Script layer = scene["Layers"].Call("Item", 0);
  EXPECT_EQ(layer["Caption"].Text(), "From the dataset");
  EXPECT_EQ(layer["Dataset"]["Name"], dataset["Name"]);
  EXPECT_EQ(layer.Call("GetFeatureByIndex", 0)["Name"].Text(), "Bern");
  // Opening the workspace brings back the one source, and not a second one for the layer.
  EXPECT_EQ(scene["DataManager"]["DataSourceCount"].Number(), 1);

  Page third;
  // Its layer's source opens before its terrain is found missing.
  std::string failing = ReadFile(saved);
  // The scene was saved without terrains, so its list is the 13 characters searched for. The layer
  // before it is left intact and can still be opened.
  failing.replace(failing.find(R"("terrains":[])"), 13, R"("terrains":[{"path":"gone.asc"}])");
  EXPECT_EQ(third.Globe().Call("OpenWorkSpace", Write("failing.json", failing)), false);
  // The page had no source before, so 0 means that the one opened for the layer was closed again
  // when the terrain failed.
  EXPECT_EQ(third.Globe()["DataManager"]["DataSourceCount"].Number(), 0);
  // A database is not opened for lack of its password.
  const std::string database = R"({"orvane":"workspace","version":1,"layers":[{"kind":"dataset","source":3,)"
                               R"("server":"PostgreSQL Unicode:127.0.0.1/gis","dataset":"pipes"}]})";
  EXPECT_EQ(third.Globe().Call("OpenWorkSpace", Write("database.json", database)), false);
}

TEST_F(WorkSpace, OutputHighPicAndDefaultRelativeDirDoNothingAndCadPointLoadedIsKept) {
  // Counting the folder's entries before and after shows that the refused call did not leave a
  // file behind.
  const auto filesBefore = std::distance(fs::directory_iterator(folder_), {});
  EXPECT_EQ(globe.Call("OutputHighPic", 4000.0, 3000.0, (folder_ / "high.png").string()), false);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), filesBefore);
  globe.Set("DefaultRelativeDir", folder_.string());
  EXPECT_EQ(globe["DefaultRelativeDir"].Text(), "");
  for (const bool loaded : {true, false}) {
    globe.Set("CADPointLoaded", loaded);
    // A new page is asked each time, so the value has to be kept outside the page that set it. The
    // order of the loop leaves it false at the end.
    EXPECT_EQ(Page().Globe()["CADPointLoaded"], loaded);
  }
}

}  // namespace
