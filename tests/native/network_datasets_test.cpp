// Pipe networks through their script names: made from a dataset of pipes, walked, given valves, saved in a
// GeoPackage with its two tables, and opened again as a network.

#include <filesystem>

#include "engine/common/file.h"
#include "engine/data/network/network_record.h"
#include "engine/feature/geojson/geojson.h"
#include "tests/support/postgres_server.h"
#include "tests/support/sqlite_fault_vfs.h"
#include "tests/support/stored_table.h"

namespace {

namespace fs = std::filesystem;

// Metres east and north of a street corner, as GeoJSON coordinates.
std::string At(double east, double north) {
  // std::to_string writes six decimals, so a place is rounded to about 0.08 metres east and 0.11
  // metres north. A point asked for at 0.1 north comes out as 47.300001, about 0.11 metres off the
  // street, well within the 0.5 metres that the networks and valves below are given.
  return "[" + std::to_string(8.5 + east / 75500) + "," + std::to_string(47.3 + north / 111200) + "]";
}

// The direction goes into the dir property, the field that Generate names for the network: 1 lets
// the water run as the line is drawn, -1 against it.
std::string Line(const std::string& name, double fromEast, double fromNorth, double toEast, double toNorth,
                 int direction) {
  return R"({"type":"Feature","properties":{"name":")" + name + R"(","dir":)" + std::to_string(direction) +
         R"(},"geometry":{"type":"LineString","coordinates":[)" + At(fromEast, fromNorth) + "," +
         At(toEast, toNorth) + "]}}";
}

std::string Point(const std::string& name, double east, double north) {
  return R"({"type":"Feature","properties":{"name":")" + name +
         R"("},"geometry":{"type":"Point","coordinates":)" + At(east, north) + "}}";
}

std::string Collection(const std::vector<std::string>& features) {
  std::string text = R"({"type":"FeatureCollection","features":[)";
  // The comma is decided by address, not by value, so two features with equal text are still
  // separated. With an empty list the loop body does not run, and front() is not reached.
  for (const std::string& feature : features) text += (&feature == &features.front() ? "" : ",") + feature;
  return text + "]}";
}

// A main along the street, in two pipes, with a branch off each. The first branch was drawn toward the main,
// and its direction says the water runs the other way. Edges, in the order made: 1 and 2 the first main
// pipe cut at the first branch, 3 and 4 the second cut at the second, 5 the first branch, 6 the second.
const std::string kPipes = Collection({Line("main", 0, 0, 100, 0, 1), Line("main", 100, 0, 200, 0, 1),
                                       Line("a", 50, 40, 50, 0.2, -1), Line("b", 150, 0, 150, -40, 1)});
// Valves at the joint of the main pipes, on the first branch, and at the second tee.
const std::string kValves =
    Collection({Point("joint", 100, 0.1), Point("on a", 50, 10), Point("tee", 150, -0.1)});

// A test usually goes from Package, which makes the GeoPackage, to Generate, which writes the
// pipes beside it and turns them into the network named water. All files are named through In, so
// removing the folder removes them.
class Networks : public testing::Test, protected Page {
 protected:
  // The process id keeps test runs that go on side by side apart. Tests in one process share the
  // name, so what an interrupted one left behind is removed first.
  Networks() : folder_(fs::path(testing::TempDir()) / ("orvane_networks_" + std::to_string(getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string In(const std::string& name) const { return (folder_ / name).string(); }
  Script Manager() { return Globe()["DataManager"]; }
  Script FileDataset(const std::string& name, const std::string& text) {
    KyC::KyFile::Write(In(name), text);
    return Manager().Call("AddFileDataset", In(name));
  }
  // The place and the five empty strings are the six connection strings, and 1 is the kind, the
  // same number that kNetworkStores gives the GeoPackage. With OpenDataSource as the method the
  // same file is read again.
  Script Package(const char* method = "CreateDataSource") {
    return Manager().Call(method, In("water.gpkg"), "", "", "", "", "", 1);
  }
  // The first branch stops 0.2 metres short of the main, so it joins only because the tolerance of
  // 0.5 is larger. With the two flags at the end set, the mains are cut at the branches; the
  // network named flat, further down, passes both as false and keeps its pipes uncut.
  Script Generate(const Script& source) {
    return Manager().Call("GeneratePipelineNetwork1", source, FileDataset("pipes.geojson", kPipes), "water",
                          0.5, 0.5, "dir", "", true, true);
  }
  static double Count(const Script& list) { return list["Count"].Number(); }
  static std::vector<int> Ids(const Script& list) {
    std::vector<int> ids;
    ids.reserve(static_cast<size_t>(Count(list)));
    for (int i = 0; i < Count(list); ++i)
      ids.push_back(static_cast<int>(list.Call("Item", i)["ID"].Number()));
    return ids;
  }

 private:
  fs::path folder_;
};

TEST_F(Networks, AreMadeFromPipesAndWalked) {
  // Four pipes become six edges, as both mains are cut in two, and seven nodes: those at 0, 100
  // and 200 metres along the main, the tees at 50 and 150, and the far ends of the two branches.
  const Script network = Generate(Package());
  EXPECT_EQ((Values{network["Name"], network["Type"], network.Call("IsFeatureDataset")}),
            (Values{"water", 2, false}));
  EXPECT_EQ(Count(network["EdgeDataset"].Call("GetAllFeatures")), 6);
  EXPECT_EQ(Count(network["NodeDataset"].Call("GetAllFeatures")), 7);
  EXPECT_EQ(network["EdgeDataset"].Call("GetFeatureByID", 5)["Name"], "a");

  // Along the flow, the way from 1 to 6 takes edges 1, 2, 3 and 6, which makes four. Asked the
  // other way round with the flow respected there is no way, and the answer is null, not an empty
  // list. Without regard to the flow it is found again, and from an edge to itself the answer has
  // a single item.
  EXPECT_EQ(Count(network.Call("ConnexityAnalysis", 1, 6, true, false)), 4);
  EXPECT_EQ(network.Call("ConnexityAnalysis", 6, 1, true, false), kNull);
  EXPECT_EQ(Count(network.Call("ConnexityAnalysis", 6, 1, false, true)), 5);
  EXPECT_EQ(Count(network.Call("ConnexityAnalysis", 3, 3, false, false)), 1);
  // Downstream of the first edge is all but it, and the first branch runs away from the main.
  EXPECT_EQ(Count(network.Call("TraceUpDownAnalysis", 1, false, false, false)), 5);
  // Taken as drawn, the first branch would run into the main: nothing would lie upstream of it,
  // and the count above would be 4 (edges 2, 3, 4 and 6), not 5. An edge that does not exist, such
  // as 99, gives an empty list, not null.
  EXPECT_EQ(Count(network.Call("TraceUpDownAnalysis", 5, true, true, false)), 2);
  EXPECT_EQ(Count(network.Call("TraceUpDownAnalysis", 99, false, false, false)), 0);

  // Edits of the edges reach the analyses.
  network["EdgeDataset"].Call("RemoveFeatureByID", 2);
  // Edge 2 is the one link between the first tee and the joint, so 6 can no longer be reached from
  // 1. The network was neither saved nor made again in between.
  EXPECT_EQ(network.Call("ConnexityAnalysis", 1, 6, true, false), kNull);
}

TEST_F(Networks, ValvesIsolateAStretchAndWhatItFeeds) {
  const Script network = Generate(Package());
  const Script points = FileDataset("valves.geojson", kValves);
  // The joint and the tee fall on nodes that exist already, but the point on the first branch lies
  // between two, so the edge there is split and a node added. There were seven nodes before, hence
  // ID 8.
  EXPECT_EQ(network.Call("GenerateValves1", points, 0.5, true, false, 1), 3);
  EXPECT_EQ(Count(network["NodeDataset"].Call("Query", "valve")), 3);
  EXPECT_EQ(Ids(network["NodeDataset"].Call("GetFeatureByName", "on a", true)), std::vector<int>{8});

  // From node 1 the search goes on until a valve stops it: the nodes at 0 and 50 metres are cut
  // off, and the valves at the joint and on the first branch have to shut. The valve at the tee is
  // not reached. With the last flag set, as below, what is fed from here counts too: eight nodes
  // less the two shut valves, so 6.
  const Script shut = network.Call("CloseValveAnalysis", 1, false, false);
  EXPECT_EQ((Values{Count(shut["ResNodeIDs"]), Count(shut["ResValveIDs"])}), (Values{2, 2}));
  // A list read is a copy.
  shut["ResNodeIDs"].Call("Remove", 0);
  EXPECT_EQ(Count(shut["ResNodeIDs"]), 2);
  // The first node feeds all the rest, so the rest runs dry, the valve at the second tee too.
  EXPECT_EQ(Count(network.Call("CloseValveAnalysis", 1, false, true)["ResNodeIDs"]), 6);

  EXPECT_EQ(network.Call("ClearValves"), true);
  EXPECT_EQ(Count(network["NodeDataset"].Call("Query", "valve")), 0);
  // A row is a method name followed by its arguments. The valves are not cleared between rows, so
  // the second and third also show that points on nodes already marked as valves are counted
  // again.
  for (const Values& call :
       std::vector<Values>{{"GenerateValves2", points, 0.5, 0.5, false, false, 1},
                           {"GenerateValves3", points, true, 0.5, 0.5, false, false, 1},
                           {"GenerateValves3", points, false, 0.5, 0.5, false, false, 1}}) {
    // The node that the split made is there now for the point on the branch.
    EXPECT_EQ(network.Apply(call[0].Text(), Values(call.begin() + 1, call.end())), 3) << call[0];
  }
  // Null, a network in place of points, and a negative distance make no valves, and the answer is
  // the number 0, not null.
  EXPECT_EQ(network.Call("GenerateValves1", kNull, 1, true, true, 2), 0);
  EXPECT_EQ(network.Call("GenerateValves1", network, 1, true, true, 2), 0);
  EXPECT_EQ(network.Call("GenerateValves1", points, -1, true, true, 2), 0);
}

// A kind of store that keeps networks, and the six connection strings of one of its own at the place.
struct NetworkStore {
  std::string name;
  int kind;
  // Called while a test runs, not while the list is built, so no server is asked for when the
  // tests are registered. It must return six strings in the order that CreateDataSource takes
  // them, because the kind is appended as the seventh argument.
  std::function<Page::Values(const std::string& place)> connection;
};

const std::vector<NetworkStore> kNetworkStores = {
    {"GeoJson", 0,
     [](const std::string& place) { return Page::Values{place + ".geojson", "", "", "", "", ""}; }},
    {"GeoPackage", 1,
     [](const std::string& place) { return Page::Values{place + ".gpkg", "", "", "", "", ""}; }},
    {"Postgres", 3,
     [](const std::string& place) {
       PostgresServer* server = PostgresServer::Get();
       // Still six strings when there is no server, so that the kind keeps its seventh place.
       if (!server) return Page::Values{"", "", "", "", "", ""};
       const KyC::KyServerLogin login = server->GetLogin();
       return Page::Values{login.server,  "", login.driver, server->GetDatabase(place), login.user,
                           login.password};
     }},
};

class StoredNetworks : public Networks, public testing::WithParamInterface<NetworkStore> {
 protected:
  Script Source(const char* method, const std::string& place) {
    // The place is the whole path inside the test's folder, so "water" and "other" stand for
    // different places in a store, and the process id is part of both.
    Values strings = GetParam().connection(In(place));
    strings.emplace_back(GetParam().kind);
    return Manager().Apply(method, strings);
  }
};

TEST_P(StoredNetworks, AreStoredInTheirSourceAndOpenAgainAsNetworks) {
  const Script network = Generate(Source("CreateDataSource", "water"));
  network.Call("GenerateValves1", FileDataset("valves.geojson", kValves), 0.5, true, false, 1);
  EXPECT_EQ(network.Call("Save"), true);
  // With the sources dropped, what follows has to come from storage and not from the objects made
  // above.
  Manager().Call("DeleteAllDataSources");

  const Script source = Source("OpenDataSource", "water");
  // The node and edge tables are not listed as datasets of their own: the network is the single
  // entry.
  EXPECT_EQ(source["Count"], 1);
  const Script reopened = source.Call("GetByAlias", "water");
  EXPECT_EQ(Count(reopened["NodeDataset"].Call("Query", "valve")), 3);
  EXPECT_EQ(Count(reopened.Call("ConnexityAnalysis", 1, 6, true, false)), 4);
  // One more than the 5 of the network without valves, because the valve on the first branch cut
  // edge 5 in two: edges 2, 3, 4, 6 and both halves of 5.
  EXPECT_EQ(Count(reopened.Call("TraceUpDownAnalysis", 1, false, false, false)), 6);
  EXPECT_EQ(reopened["EdgeDataset"]["DataSource"]["Name"], source["Name"]);
  // Its tables move only with it.
  const Script elsewhere = Source("CreateDataSource", "other");
  EXPECT_EQ(elsewhere.Call("AddDataset2", reopened["EdgeDataset"]), kNull);
  // Adding the network itself takes both tables along. The copy is saved, dropped and opened
  // again, and must still find the way of four edges.
  const Script moved = elsewhere.Call("AddDataset2", reopened);
  EXPECT_EQ(moved.Call("Save"), true);
  Manager().Call("DeleteAllDataSources");
  EXPECT_EQ(Count(Source("OpenDataSource", "other")
                      .Call("GetByAlias", "water")
                      .Call("ConnexityAnalysis", 1, 6, true, false)),
            4);
}

// The store's name becomes the end of the test's name. GoogleTest allows letters, digits and
// underscores there, and two stores may not have the same name.
INSTANTIATE_TEST_SUITE_P(Stores, StoredNetworks, testing::ValuesIn(kNetworkStores),
                         [](const testing::TestParamInfo<NetworkStore>& info) { return info.param.name; });

TEST_F(Networks, ACopyGoesWholeIntoAGeoPackageAndClosingForgetsWhatIsUnsaved) {
  const Script network = Generate(Package());
  testing::internal::CaptureStderr();
  // A copy as a .geojson file is refused, although a source of the GeoJson kind does keep
  // networks. The refusal is expected, so what it prints is captured.
  EXPECT_EQ(network.Call("SaveAs", In("copy.geojson")), false);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(network.Call("SaveAs", In("copy.gpkg")), true);
  // The same path again is refused, so a copy does not replace a file that is already there.
  EXPECT_EQ(network.Call("SaveAs", In("copy.gpkg")), false);
  const Script copy = Manager().Call("AddFileDataset", In("copy.gpkg"));
  EXPECT_EQ(Count(copy.Call("ConnexityAnalysis", 1, 6, true, false)), 4);

  // The network is saved whole, then loses an edge and is closed without another save, so that
  // closing has an edit to forget.
  EXPECT_EQ(network.Call("Save"), true);
  network["EdgeDataset"].Call("RemoveFeatureByID", 2);
  network.Call("Close");
  EXPECT_EQ((Values{network.Call("IsOpened"), network["EdgeDataset"].Call("IsOpened")}),
            (Values{false, false}));
  EXPECT_EQ(network.Call("ConnexityAnalysis", 1, 6, true, false), kNull);
  // Opening the edge table alone is enough for the network to answer again. Edge 2 is back from
  // the last save; had its removal survived, the answer would be null, as in the first test.
  EXPECT_EQ(network["EdgeDataset"].Call("Open"), true);
  EXPECT_EQ(Count(network.Call("ConnexityAnalysis", 1, 6, true, false)), 4);
}

TEST_F(Networks, AreMadeOnlyFromPipesIntoASourceThatCanKeepThem) {
  const Script source = Package();
  const Script pipes = FileDataset("pipes.geojson", kPipes);
  const Script network = Generate(source);
  testing::internal::CaptureStderr();
  // Each row spoils one argument of a call with source, pipes, the name w and tolerances of 1. In
  // turn: no source, no pipes, a network instead of pipes, a negative tolerance, one that is NaN,
  // a direction field that does not exist, a name already taken, an empty name, and the pipes' own
  // file as the source.
  const std::vector<Values> refused{{kNull, pipes, "w", 1, 1, "", "", true, true},
                                    {source, kNull, "w", 1, 1, "", "", true, true},
                                    {source, network, "w", 1, 1, "", "", true, true},
                                    {source, pipes, "w", -1, 1, "", "", true, true},
                                    {source, pipes, "w", 1, NAN, "", "", true, true},
                                    {source, pipes, "w", 1, 1, "no such field", "", true, true},
                                    {source, pipes, "water", 1, 1, "", "", true, true},
                                    {source, pipes, "", 1, 1, "", "", true, true},
                                    {pipes["DataSource"], pipes, "w", 1, 1, "", "", true, true}};
  for (const Values& arguments : refused) {
    EXPECT_EQ(Manager().Apply("GeneratePipelineNetwork1", arguments), kNull) << arguments[2] << arguments[3];
  }
  // This variant takes a flag and one tolerance where the first takes two tolerances, and it
  // refuses NaN as well.
  EXPECT_EQ(Manager().Call("GeneratePipelineNetwork2", source, pipes, "w", false, NAN, "", "", true, true),
            kNull);
  testing::internal::GetCapturedStderr();
  const Script ignoringHeights =
      Manager().Call("GeneratePipelineNetwork2", source, pipes, "flat", true, 0.5, "", "", false, false);
  // With both flags at the end off, the four pipes stay four edges.
  EXPECT_EQ(Count(ignoringHeights["EdgeDataset"].Call("GetAllFeatures")), 4);
  // These are water and flat. A refused call that had left a network behind would show up here as
  // a third.
  EXPECT_EQ(source["Count"], 2);
}

// A network takes three names in its storage: its own and those of its two tables.
TEST_F(Networks, JoinNoSourceWhereOneOfTheirNamesIsTaken) {
  const Script source = Package();
  const Script pipes = FileDataset("pipes.geojson", kPipes);
  const Script network = Generate(source);
  // The second source gets a plain dataset with the name that the network's node table needs, so
  // the two clash although nothing there is called water.
  const Script other = Manager().Call("CreateDataSource", In("other.gpkg"), "", "", "", "", "", 1);
  ASSERT_NE(other.Call("AddDataset2", FileDataset("water_nodes.geojson", kPipes)), kNull);
  testing::internal::CaptureStderr();
  // The rule works in each direction: a plain dataset cannot take the name of a network's table, a
  // new network cannot either, and a network cannot move to where one of its tables' names is in
  // use.
  EXPECT_EQ(source.Call("AddDataset2", FileDataset("water_edges.geojson", kPipes)), kNull);
  EXPECT_EQ(
      Manager().Call("GeneratePipelineNetwork1", source, pipes, "water_nodes", 0.5, 0.5, "", "", true, false),
      kNull);
  EXPECT_EQ(other.Call("AddDataset2", network), kNull);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("named water_nodes already"), std::string::npos);
  // A refused move must leave the network in its first source and still able to save, as the last
  // line tries.
  EXPECT_EQ((Values{source["Count"], other["Count"], network["DataSource"]["Name"]}),
            (Values{1, 1, source["Name"]}));
  EXPECT_EQ(network.Call("Save"), true);
}

TEST_F(Networks, AWrapperOfADeletedNetworkAnswersNothing) {
  const Script source = Package();
  const Script network = Generate(source);
  source.Call("DeleteAll");
  // The script still holds its wrapper after the network is gone. The analyses and the node table
  // answer null, ClearValves false and the name an empty text. A living network asked to trace
  // from an unknown edge answers with an empty list instead.
  EXPECT_EQ((Values{network.Call("ConnexityAnalysis", 1, 2, false, false),
                    network.Call("TraceUpDownAnalysis", 1, false, false, false), network.Call("ClearValves"),
                    network["NodeDataset"], network["Name"]}),
            (Values{kNull, kNull, false, kNull, ""}));
}

// What a store holds of the network, read on its own.
std::string Stored(const std::string& path) {
  // Meant for files that hold networks alone, since a record is expected for each dataset. Name,
  // record, nodes and edges are joined in a fixed order, so comparing two results as text tells
  // whether the stored network changed.
  std::string text;
  const auto store = KyC::OpenGeoPackageStore(path, false);
  for (const KyC::KyStoredDataset& dataset : store->List()) {
    text += dataset.name + dataset.network;
    const std::optional<KyC::KyNetworkRecord> record = KyC::ReadNetworkRecord(dataset.network);
    for (const std::string& table : {record->nodes, record->edges}) {
      // The store is opened anew for each table, so the text comes from the file and not from the
      // network under test.
      const StoredTable read(KyC::OpenGeoPackageStore(path, false), table);
      text += KyC::WriteGeoJson(read.features);
    }
  }
  return text;
}

TEST_F(Networks, ASaveThatFailsAtAnyWriteLeavesTheStoredNetworkWhole) {
  ASSERT_EQ(Generate(Package()).Call("Save"), true);
  Manager().Call("DeleteAllDataSources");
  const std::string before = Stored(In("water.gpkg"));
  // The file is opened again through the failing way to files.
  SqliteFaultVfs faults;
  const Script network = Package("OpenDataSource").Call("GetByAlias", "water");
  network.Call("GenerateValves1", FileDataset("valves.geojson", kValves), 0.5, true, false, 1);
  testing::internal::CaptureStderr();
  int failing = 1;
  // In round n the save is made to fail at step n. The same network is saved again in the next
  // round, so a failure must spoil neither the file nor the unsaved valves in memory. A save that
  // gets through has run out of steps to fail at; the bound of 200 just keeps the loop finite.
  for (; failing < 200; ++failing) {
    faults.FailAt(failing);
    if (network.Call("Save") == true) break;
    // Turned off before Stored reads the file, or the check could run into the fault itself.
    faults.FailAt(0);
    EXPECT_EQ(Stored(In("water.gpkg")), before) << "failing step " << failing;
  }
  testing::internal::GetCapturedStderr();
  // At least three rounds must have failed, or the loop would have shown little. HasFailed is
  // asked before FailAt is called again, so that it still speaks of the save that succeeded.
  EXPECT_GT(failing, 3);
  EXPECT_FALSE(faults.HasFailed());
  faults.FailAt(0);
  const std::string after = Stored(In("water.gpkg"));
  // The last save really wrote: the name of the point on the branch is now in the file. Had all
  // rounds failed, the file would still equal the earlier text and be caught here.
  EXPECT_NE(after, before);
  EXPECT_NE(after.find("on a"), std::string::npos);
}

}  // namespace
