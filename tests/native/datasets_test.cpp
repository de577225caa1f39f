// Datasets in every kind of store, through the data manager's script names. Each kind is one line of
// kStores.

#include <filesystem>

#include "engine/common/file.h"
#include "plugin/features/feature.h"
#include "tests/support/postgres_server.h"

namespace {

namespace fs = std::filesystem;

// How a test makes a store of its own of one kind.
struct StoreKind {
  // Becomes the last part of each test's name, so it must be unique among the kinds and hold
  // nothing but letters, digits and underscores.
  std::string name;
  // Passed to the data manager after the six strings. The workspace test takes kinds below 3 for
  // files.
  int kind;
  // The six connection strings of a source at the place; `place` is unique to the test.
  std::function<Page::Values(const std::string& place)> connection;
};

// Fills only the first of the six strings, so the password at index 5 is empty for a file.
Page::Values InFile(const std::string& place, const char* extension) {
  return {place + extension, "", "", "", "", ""};
}

// Each place is a database of its own on the tests' server.
Page::Values OnServer(const std::string& place) {
  PostgresServer* server = PostgresServer::Get();
  // There are six entries without a server too, so that the kind still lands in seventh place and
  // index 5 can be read.
  if (!server) return {"", "", "", "", "", ""};
  const KyC::KyServerLogin login = server->GetLogin();
  // The order counts: server, alias, driver, database, user, password. The workspace test reads
  // the password back by its index.
  return {login.server, "", login.driver, server->GetDatabase(place), login.user, login.password};
}

// Must stand above INSTANTIATE_TEST_SUITE_P, which reads it while the file's globals are being set
// up, in the order of their definitions.
const std::vector<StoreKind> kStores = {
    {"GeoJson", 0, [](const std::string& place) { return InFile(place, ".geojson"); }},
    {"GeoPackage", 1, [](const std::string& place) { return InFile(place, ".gpkg"); }},
    {"Postgres", 3, OnServer},
};

// Three pipes with a field of each type that values show.
constexpr char kSeed[] = R"({"type":"FeatureCollection","features":[
{"type":"Feature","id":1,"properties":{"name":"main","description":"under the road","diameter":300,
 "material":"steel","pressure":4.5,"active":true},
 "geometry":{"type":"LineString","coordinates":[[8.5,47.3],[8.51,47.3]]}},
{"type":"Feature","id":2,"properties":{"name":"branch","diameter":150,"material":"PE","pressure":3.25,
 "active":false},"geometry":{"type":"LineString","coordinates":[[8.51,47.3],[8.51,47.31]]}},
{"type":"Feature","id":3,"properties":{"name":"hydrant","diameter":100,"material":"cast iron","pressure":6,
 "active":true},"geometry":{"type":"Point","coordinates":[8.51,47.31]}}]})";

// A place for each test's files, removed after it. Its path names the test, so that a store on a server can
// be told apart by it too.
class Scratch {
 public:
  // The process id keeps runs side by side apart. The test's name is hashed because a
  // parameterised one holds a slash, as in "Name/GeoJson", which would split the path; the kind is
  // part of the hash, so each kind gets a folder of its own.
  Scratch()
      : folder_(fs::path(testing::TempDir()) /
                ("orvane_data_" + std::to_string(getpid()) + "_" +
                 std::to_string(std::hash<std::string>()(
                     testing::UnitTest::GetInstance()->current_test_info()->name())))) {
    // An earlier process with the same id may have left the folder behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  // A copy would remove the folder while the first object still uses it.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { fs::remove_all(folder_); }
  // An empty name gives the folder with a separator at its end, which the test of a file that is
  // open already relies on.
  std::string operator/(const std::string& name) const { return (folder_ / name).string(); }

 private:
  fs::path folder_;
};

// The scratch folder is a member and the page a base, so the page is there before the folder and
// outlives it.
class DataFixture : protected Page {
 protected:
  // Fetched anew on each call, which gives another wrapper of the same manager.
  Script Manager() { return Globe()["DataManager"]; }
  // A dataset read from a GeoJSON file of its own.
  Script Seed(const std::string& text = kSeed) {
    // The name matters: the dataset is called "pipes" after its file, and ReopenedDataset looks
    // for that name.
    KyC::KyFile::Write(scratch / "pipes.geojson", text);
    return Manager().Call("AddFileDataset", scratch / "pipes.geojson");
  }
  // Keeps the order of the list, so a comparison with the result checks the order of the features
  // too.
  static std::vector<std::string> Names(const Script& features) {
    std::vector<std::string> names;
    for (int i = 0; i < features["Count"].Number(); ++i)
      names.push_back(features.Call("Item", i)["Name"].Text());
    return names;
  }
  static int Count(const Script& features) { return static_cast<int>(features["Count"].Number()); }

  Scratch scratch;
};

class Datasets : public testing::TestWithParam<StoreKind>, protected DataFixture {
 protected:
  // Both CreateDataSource and OpenDataSource take the six strings followed by the kind, so one
  // helper serves them.
  Script Connect(const char* method, const std::string& place = "store") {
    Values strings = GetParam().connection(scratch / place);
    strings.emplace_back(GetParam().kind);
    return Manager().Apply(method, strings);
  }
  // A new store that holds the seed, saved.
  Script Stored(const std::string& place = "store") {
    // The source stays open and goes on owning the dataset, which tests reach through
    // dataset["DataSource"]. The checks here are EXPECT, since ASSERT cannot be used in a function
    // that returns a value.
    const Script source = Connect("CreateDataSource", place);
    Script dataset = source.Call("AddDataset2", Seed());
    EXPECT_EQ(dataset.Call("Save"), true);
    return dataset;
  }
  // The store as a later page finds it: the sources are let go and it is opened again.
  Script ReopenedDataset(const std::string& place = "store") {
    // Without this the manager could answer with the source it still holds, and the test would see
    // memory in place of what was stored.
    Manager().Call("DeleteAllDataSources");
    const Script source = Connect("OpenDataSource", place);
    EXPECT_EQ(source["Count"], 1);
    // A table keeps the dataset's name, and a file's one dataset takes the file's.
    const Script table = source.Call("GetByAlias", "pipes");
    // For example, store.geojson gives a dataset called "store", so the search for "pipes" finds
    // nothing and the place's name is used.
    return table == kNull ? source.Call("GetByAlias", place) : table;
  }
  // Flattens the fields to name, type, name, type, so that four fields give eight entries that
  // compare with a plain list.
  static std::vector<Script> Fields(const Script& dataset) {
    std::vector<Script> fields;
    for (int i = 0; i < dataset["FieldCount"].Number(); ++i) {
      const Script field = dataset.Call("GetFieldByIndex", i);
      fields.insert(fields.end(), {field["Name"], field["Type"]});
    }
    return fields;
  }
};

TEST_P(Datasets, AMovedDatasetIsStoredWholeAndReadBackEqual) {
  const Script seed = Seed();
  // Taken before the move, because afterwards seed["DataSource"] is the new source.
  const Script seedSource = seed["DataSource"];
  const Script source = Connect("CreateDataSource");
  EXPECT_EQ(source["Count"], 0);

  const Script moved = source.Call("AddDataset2", seed);
  // The dataset changes hands and is not copied: the new source counts 1 and the old one 0.
  EXPECT_EQ((Values{source["Count"], seedSource["Count"], moved["DataSource"]["Name"]}),
            (Values{1, 0, source["Name"]}));
  EXPECT_EQ(moved.Call("Save"), true);

  const Script reopened = ReopenedDataset();
  EXPECT_EQ(Names(reopened.Call("GetAllFeatures")), (std::vector<std::string>{"main", "branch", "hydrant"}));
  // The types follow the seed's values: whole numbers give 1, text 3, true or false 4. Pressure is
  // 2 although the hydrant's is written as 6, for the others are 4.5 and 3.25. Name and
  // description belong to the feature itself and are no fields.
  EXPECT_EQ(Fields(reopened),
            (std::vector<Script>{"diameter", 1, "material", 3, "pressure", 2, "active", 4}));
  EXPECT_EQ(reopened.Call("GetFeatureByID", 1)["Description"], "under the road");
  EXPECT_EQ(reopened.Call("GetFeatureByID", 3)["Geometry"]["X"], 8.51);
  EXPECT_EQ(Count(reopened.Call("GetFeatureByFieldValue", "material", "cast iron", true)), 1);
  // The file it came from is as it was.
  EXPECT_EQ(KyC::KyFile::Read(scratch / "pipes.geojson"), kSeed);
}

// All the edits go into one save, so a store has to bring changed, deleted and new features
// together with a changed set of fields.
TEST_P(Datasets, EditsOfFeaturesAndFieldsAreSaved) {
  const Script dataset = Stored();
  dataset.Call("GetFeatureByID", 1).Set("Name", "trunk");
  // Features 2 and 3 go by different ways, one through the feature itself and one through its
  // dataset.
  dataset.Call("GetFeatureByID", 2).Call("Delete");
  dataset.Call("RemoveFeatureByID", 3);
  const Script added = dataset.Call("CreateFeature");
  // Set gives back the object it was called on, which is what lets the calls be chained.
  added.Set("Name", "valve").Set("Geometry", Create("GeoPoint3D").Set("X", 8.52).Set("Y", 47.32));
  const Script depth = Create("FieldDefn");
  depth.Set("Name", "depth").Set("Type", 2).Set("Width", 8);
  EXPECT_EQ(dataset.Call("AddField", depth), true);
  EXPECT_EQ(dataset.Call("DeleteFieldByName", "material"), true);
  EXPECT_EQ(dataset.Call("Save"), true);

  const Script reopened = ReopenedDataset();
  EXPECT_EQ(Names(reopened.Call("GetAllFeatures")), (std::vector<std::string>{"trunk", "valve"}));
  // The fields that are left keep their order and the new one comes last.
  EXPECT_EQ(Fields(reopened), (std::vector<Script>{"diameter", 1, "pressure", 2, "active", 4, "depth", 2}));
  EXPECT_EQ(reopened.Call("GetFieldByName", "depth")["Width"], 8);
  // Feature 1 had "steel" here. A search by a field that is gone finds nothing and does not fail.
  EXPECT_EQ(Count(reopened.Call("GetFeatureByFieldValue", "material", "steel", false)), 0);
}

TEST_P(Datasets, NamesAndValuesThatLookLikeSqlAreKeptAsTheyAre) {
  // Both kinds of quotes and a semicolon, which would end a name, a text or a statement if they
  // were pasted into SQL as they are.
  const std::string tricky = R"(a"b'c;d}e)";
  const Script dataset = Stored();
  const Script field = Create("FieldDefn");
  field.Set("Name", tricky).Set("Type", 3);
  EXPECT_EQ(dataset.Call("AddField", field), true);
  // Begins by closing a quoted text, so that the rest would run as a statement of its own if the
  // value were not kept apart from the SQL.
  dataset.Call("GetFeatureByID", 1).Set("Name", tricky + "'); DROP TABLE pipes; --");
  EXPECT_EQ(dataset.Call("Save"), true);

  const Script reopened = ReopenedDataset();
  EXPECT_EQ(reopened.Call("GetFieldByName", tricky)["Name"], tricky);
  EXPECT_EQ(reopened.Call("GetFeatureByID", 1)["Name"], tricky + "'); DROP TABLE pipes; --");
  // All three features are still there, so the DROP TABLE was stored as text and not run.
  EXPECT_EQ(reopened.Call("GetAllFeatures")["Count"], 3);
}

TEST_P(Datasets, RemovingClosesAndSavesOnlyWhenAsked) {
  for (const bool closeSaved : {false, true}) {
    SCOPED_TRACE(closeSaved);
    // Each turn has its own place, so the second does not meet the store of the first.
    const std::string place = closeSaved ? "saved" : "discarded";
    const Script dataset = Stored(place);
    dataset.Set("CloseSaved", closeSaved);
    dataset.Call("GetFeatureByID", 1).Set("Name", "renamed");
    const Script source = dataset["DataSource"];
    // RemoveAt closes the dataset, and CloseSaved alone decides whether the new name is written
    // first.
    source.Call("RemoveAt", 0);
    // The script still holds its wrapper, which now answers with an empty name and as not open.
    EXPECT_EQ((Values{source["Count"], dataset["Name"], dataset.Call("IsOpened")}), (Values{0, "", false}));
    // Read from the store: "renamed" when CloseSaved was set, and the seed's "main" when it was
    // not.
    EXPECT_EQ(ReopenedDataset(place).Call("GetFeatureByID", 1)["Name"], closeSaved ? "renamed" : "main");
    Manager().Call("DeleteAllDataSources");
  }
}

TEST_P(Datasets, AClosedDatasetIsEmptyUntilItIsReadAgain) {
  const Script dataset = Stored();
  dataset.Call("GetFeatureByID", 1).Set("Name", "unsaved");
  dataset.Call("Close");
  // While closed, lists are empty but not null, a new feature is null, and saving or deleting a
  // field answers false.
  EXPECT_EQ(
      (Values{dataset.Call("IsOpened"), Count(dataset.Call("GetAllFeatures")),
              Count(dataset.Call("GetAllFeatures2", true)), Count(dataset.Call("Query", "1")),
              dataset.Call("CreateFeature"), dataset.Call("Save"), dataset.Call("DeleteFieldByIndex", 0)}),
      (Values{false, 0, 0, 0, kNull, false, false}));
  // Closing, unlike removing, leaves the dataset with its source, so the same wrapper can open it
  // again. The name "main" then shows that the unsaved one was dropped.
  EXPECT_EQ(dataset.Call("Open"), true);
  EXPECT_EQ((Values{Count(dataset.Call("GetAllFeatures")), dataset.Call("GetFeatureByID", 1)["Name"]}),
            (Values{3, "main"}));
}

TEST_P(Datasets, DeletingADatasetDropsItsTableAndDeletingASourceKeepsTheStore) {
  const Script dataset = Stored();
  dataset.Call("GetFeatureByID", 1).Set("Name", "unsaved");
  // Deleting a source only lets go of it: the unsaved name is lost and the stored dataset stays.
  Manager().Call("DeleteDataSourceAt", 0);
  EXPECT_EQ(ReopenedDataset().Call("GetFeatureByID", 1)["Name"], "main");

  // ReopenedDataset has left a single source open, so it is the one at index 0.
  const Script source = Manager().Call("GetDataSourceAt", 0);
  // DeleteAt takes the dataset out of the store as well, where RemoveAt only closes it.
  source.Call("DeleteAt", 0);
  EXPECT_EQ(source["Count"], 0);
  Manager().Call("DeleteAllDataSources");
  const Script again = Connect("OpenDataSource");
  // Two outcomes are right: the store cannot be opened any more, or it opens and holds no dataset.
  EXPECT_TRUE(again == kNull || again["Count"] == 0) << again;
}

TEST_P(Datasets, ADatasetMovedInNeverTakesThePlaceOfOneThatIsStoredThereAndClosed) {
  const Script source = Stored()["DataSource"];
  // The source stays open and its store keeps the dataset, though the source no longer lists it. A
  // check against the listed datasets alone would miss the clash.
  source.Call("RemoveAt", 0);
  // Another dataset of the same name, from a file of its own.
  fs::create_directory(scratch / "again");
  // The folder differs but the file's name does not, so this dataset is called "pipes" too.
  KyC::KyFile::Write(scratch / "again/pipes.geojson", kSeed);
  const Script moved =
      source.Call("AddDataset2", Manager().Call("AddFileDataset", scratch / "again/pipes.geojson"));
  // A name of its own, so that the last check can tell which of the two datasets the store holds.
  moved.Call("GetFeatureByID", 1).Set("Name", "other");
  // The move itself is accepted; the clash is found when saving, which then writes nothing.
  EXPECT_EQ(moved.Call("Save"), false);
  // Deleting the one that was never written there drops nothing either.
  source.Call("DeleteAt", 0);
  EXPECT_EQ(source["Count"], 0);
  // The name "main" shows that neither the refused save nor the deletion touched what was stored.
  EXPECT_EQ(ReopenedDataset().Call("GetFeatureByID", 1)["Name"], "main");
}

TEST_P(Datasets, AFieldIsAddedOnlyWithATypeWidthAndNameThatTheStoreCanKeep) {
  const Script dataset = Stored();
  struct Case {
    std::string name;
    int type;
    int width;
    bool added;
  };
  // The order of the rows matters: "DEPTH" is refused because "depth" was just added and case
  // makes no difference. Name, description and id are taken by the feature itself. Types 0 and 6
  // lie outside the range, and a width may be 0 but not negative.
  for (const Case& row : std::vector<Case>{{"depth", 2, 0, true},
                                           {"DEPTH", 2, 0, false},
                                           {"diameter", 1, 0, false},
                                           {"", 3, 0, false},
                                           {"name", 3, 0, false},
                                           {"Description", 3, 0, false},
                                           {"id", 1, 0, false},
                                           {"when", 5, 0, true},
                                           {"kind", 0, 0, false},
                                           {"kind", 6, 0, false},
                                           {"kind", 3, -1, false}}) {
    SCOPED_TRACE(row.name + " " + std::to_string(row.type) + " " + std::to_string(row.width));
    const Script field = Create("FieldDefn");
    field.Set("Name", row.name).Set("Type", row.type).Set("Width", row.width);
    EXPECT_EQ(dataset.Call("AddField", field), row.added);
  }
  EXPECT_EQ(dataset.Call("AddField", kNull), false);
  // The seed's four fields and the two that were accepted, "depth" and "when".
  EXPECT_EQ(dataset["FieldCount"], 6);
}

TEST_P(Datasets, QueryRunsOneReadOnlyConditionOverTheDatasetAndRefusesAllElse) {
  const Script dataset = Stored();
  // Left unsaved on purpose: a condition below finds this name, so the query runs over the
  // features in memory and not over the store.
  dataset.Call("GetFeatureByID", 2).Set("Name", "unsaved branch");
  struct Case {
    std::string condition;
    int found;
  };
  // In the second row only the branch is inactive, and its "PE" matches '%e%' because LIKE ignores
  // case. In the third, the branch matches by its name and the hydrant by its pressure of 6. The
  // comment in the fifth must not swallow what follows the condition.
  for (const Case& row : std::vector<Case>{{"diameter >= 150", 2},
                                           {"material LIKE '%e%' AND NOT active", 1},
                                           {"name = 'unsaved branch' OR pressure > 5", 2},
                                           {"upper(name) = 'MAIN' AND description = 'under the road'", 1},
                                           {"id IN (1, 3) -- a comment", 2},
                                           {"pressure BETWEEN 3 AND 5", 2}}) {
    SCOPED_TRACE(row.condition);
    EXPECT_EQ(Count(dataset.Call("Query", row.condition)), row.found);
  }
  std::string deep = "1";
  // An even number of NOTs before 1 is true, so this would find all three features if it ran. It
  // is refused for its depth alone.
  for (int i = 0; i < 200; ++i) deep = "NOT " + deep;
  // These are refused for several reasons: closing the bracket around the condition, a second
  // statement, a query inside the condition, functions that load code, build huge values or change
  // from call to call, and a recursion without end.
  for (const std::string& refused :
       {"", "1) UNION SELECT id FROM q WHERE (1", "1); DROP TABLE q; --", "1) --", "1; DELETE FROM q",
        "id IN (SELECT id FROM q)", "(SELECT count(*) FROM sqlite_schema) > 0", "load_extension('x') IS NULL",
        "length(randomblob(1000000000)) > 0", "length(zeroblob(1000000000)) > 0",
        "length(printf('%.*c', 2000000000, 'x')) > 0", "random() > 0", deep.c_str(),
        "1 IN (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c)"}) {
    SCOPED_TRACE(refused);
    // An empty result could also mean that nothing matched, so the report is what tells a refusal
    // apart.
    testing::internal::CaptureStderr();
    const Script found = dataset.Call("Query", refused);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(found["Count"], 0);
    EXPECT_NE(reported.find("cannot query"), std::string::npos) << reported;
  }
  // The dataset still answers after all the refusals, and none of its features is gone.
  EXPECT_EQ(Count(dataset.Call("Query", "1")), 3);
}

// A file's source is opened again by its path; a database's is found open, for the file holds no password.
TEST_P(Datasets, AWorkspaceShowsTheDatasetAgainAndHoldsNoPassword) {
  Globe()["Layers"].Call("Add2", Stored());
  const std::string workspace = scratch / "scene.json";
  Globe().Call("SaveAsWorkSpace", workspace);
  // Index 5 is the password. It is empty for a file, and searching for an empty text would find it
  // at position 0, hence the condition on the next line.
  const std::string password = GetParam().connection(scratch / "store")[5].Text();
  if (!password.empty()) EXPECT_EQ(KyC::KyFile::Read(workspace)->find(password), std::string::npos);

  // The layers have to be empty, so that the one found at the end can only come from the
  // workspace.
  Globe()["Layers"].Call("RemoveAll");
  if (GetParam().kind < 3) Manager().Call("DeleteAllDataSources");
  ASSERT_EQ(Globe().Call("OpenWorkSpace", workspace), true);
  EXPECT_EQ(Names(Globe()["Layers"].Call("Item", 0).Call("GetAllFeatures")),
            (std::vector<std::string>{"main", "branch", "hydrant"}));
}

INSTANTIATE_TEST_SUITE_P(Stores, Datasets, testing::ValuesIn(kStores),
                         [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace

namespace {

// What only a GeoJSON file or the data manager itself does.
class DataFiles : public testing::Test, protected DataFixture {
 protected:
  // With no alias given, the source takes one from its file: valves.geojson becomes "valves".
  Script NewSource(const std::string& name) {
    return Manager().Call("CreateDataSource", scratch / name, "", "", "", "", "", 0);
  }
  // Only one capture of stderr can run at a time, so the action must not start another.
  std::string Reported(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(DataFiles, ASaveThatCannotBeWrittenLeavesTheFileWholeAndTheEditsToSaveAgain) {
  const Script dataset = NewSource("store.geojson").Call("AddDataset2", Seed());
  ASSERT_EQ(dataset.Call("Save"), true);
  const std::string before = KyC::KyFile::Read(scratch / "store.geojson").value();

  dataset.Call("GetFeatureByID", 1).Set("Name", "trunk");
  // The file is written beside the old one first, and here that cannot be done.
  fs::create_directory(scratch / "store.geojson.part");
  // A folder now has the name that the new file would be written under, so the save fails before
  // the old file is replaced.
  EXPECT_EQ(dataset.Call("Save"), false);
  EXPECT_EQ(KyC::KyFile::Read(scratch / "store.geojson"), before);
  // The failed save keeps the edit in memory, which is why a later one can succeed without
  // repeating it.
  EXPECT_EQ(dataset.Call("GetFeatureByID", 1)["Name"], "trunk");

  fs::remove(scratch / "store.geojson.part");
  EXPECT_EQ(dataset.Call("Save"), true);
  Manager().Call("DeleteAllDataSources");
  // Read from the file after the source was let go, so it is the second save that wrote this name.
  EXPECT_EQ(Manager().Call("AddFileDataset", scratch / "store.geojson").Call("GetFeatureByID", 1)["Name"],
            "trunk");
}

TEST_F(DataFiles, AGeoPackageTableKeepsFieldsNamedLikeItsKeyAndGeometry) {
  // The feature's id is 4 and its field "fid" is 17, so mixing up the table's key with the field
  // would show.
  const Script dataset = Seed(R"({"type":"FeatureCollection","features":[{"type":"Feature","id":4,
    "properties":{"name":"hydrant","fid":17,"geom":"point"},"geometry":{"type":"Point","coordinates":[8.5,47.3]}}]})");
  const Script source = Manager().Call("CreateDataSource", scratch / "store.gpkg", "", "", "", "", "", 1);
  const Script moved = source.Call("AddDataset2", dataset);
  EXPECT_EQ(moved.Call("Save"), true);

  Manager().Call("DeleteAllDataSources");
  const Script reopened = Manager().Call("AddFileDataset", scratch / "store.gpkg");
  // Both fields are found by their own values, while the id and the geometry come back as the
  // feature's own.
  EXPECT_EQ((Values{reopened["FieldCount"], Count(reopened.Call("GetFeatureByFieldValue", "fid", "17", true)),
                    Count(reopened.Call("GetFeatureByFieldValue", "geom", "point", true)),
                    reopened.Call("GetFeatureByID", 4)["Geometry"]["X"]}),
            (Values{2, 1, 1, 8.5}));
}

TEST_F(DataFiles, ACopyIsANewFileAndNeverTakesThePlaceOfAnother) {
  const Script dataset = Seed();
  EXPECT_EQ(dataset.Call("SaveAs", scratch / "copy.geojson"), true);
  // The copy exists by now, and SaveAs does not write over a file.
  EXPECT_EQ(dataset.Call("SaveAs", scratch / "copy.geojson"), false);
  // The NUL would end the path early in a call that takes a C string, and other.geojson would be
  // written. The check below makes sure that it is not there.
  EXPECT_EQ(dataset.Call("SaveAs", scratch / "other.geojson" + std::string(1, '\0') + ".txt"), false);
  EXPECT_EQ(dataset.Call("SaveAs1", scratch / "second.geojson", "", 0), true);
  // There is no kind 7, and the refusal leaves no file behind.
  EXPECT_EQ(dataset.Call("SaveAs1", scratch / "third.geojson", "", 7), false);
  EXPECT_FALSE(fs::exists(scratch / "other.geojson"));
  EXPECT_FALSE(fs::exists(scratch / "third.geojson"));
  EXPECT_EQ(Count(Manager().Call("AddFileDataset", scratch / "second.geojson").Call("GetAllFeatures")), 3);
  // The dataset still belongs to its own file.
  EXPECT_EQ(dataset["DataSource"]["Name"], scratch / "pipes.geojson");
}

TEST_F(DataFiles, AFileThatIsOpenAlreadyGivesItsSourceAgain) {
  Seed();
  // The path climbs out of the scratch folder and back in, so it matches only if paths are
  // compared by the file they lead to and not by their text.
  const Script again = Manager().Call(
      "OpenFileDataSource",
      scratch / "../" + fs::path(scratch / "").parent_path().filename().string() + "/./pipes.geojson");
  EXPECT_EQ((Values{Manager()["DataSourceCount"], again["Name"]}), (Values{1, scratch / "pipes.geojson"}));
  // CreateDataSource, unlike opening, does not hand out the open source for this path but gives
  // null.
  EXPECT_EQ(NewSource("pipes.geojson"), kNull);
  EXPECT_EQ(Manager()["DataSourceCount"], 1);
}

TEST_F(DataFiles, SourcesAreFoundAndRemovedByNameAliasAndCaption) {
  Seed();
  const Script source = NewSource("valves.geojson");
  EXPECT_EQ(source["Alias"], "valves");
  // One source's alias is now the other's caption, so a search that mixed up the two would find
  // the wrong source.
  source.Set("Alias", "pipes.geojson");
  // Opening does not make a file: this gives null until hydrants.geojson is written, and the same
  // call then succeeds.
  EXPECT_EQ(Manager().Call("OpenDataSource", scratch / "hydrants.geojson", "taps", "", "", "", "", 0), kNull);
  KyC::KyFile::Write(scratch / "hydrants.geojson", kSeed);
  EXPECT_EQ(
      Manager().Call("OpenDataSource", scratch / "hydrants.geojson", "taps", "", "", "", "", 0)["Alias"],
      "taps");
  Manager().Call("DeleteDataSourceByAlias", "taps");
  // The caption still follows the file's name after the alias was changed.
  EXPECT_EQ((Values{source["Type"], Manager().Call("GetDataSourceByCaption", "valves.geojson")["Alias"]}),
            (Values{0, "pipes.geojson"}));
  // A caption counts in full, so one with a NUL at its end does not match the part before it.
  EXPECT_EQ(Manager().Call("GetDataSourceByCaption", "pipes.geojson" + std::string(1, '\0')), kNull);
  EXPECT_EQ(Manager().Call("GetDataSourceByName", "nothing"), kNull);

  // The seed's caption is its file's name, which is the other's alias.
  Manager().Call("RemoveDataSourceByCaption", "pipes.geojson");
  EXPECT_EQ((Values{Manager()["DataSourceCount"], Manager().Call("GetDataSourceAt", 0)["Name"]}),
            (Values{1, scratch / "valves.geojson"}));
  Manager().Call("RemoveDataSourceByAlias", "pipes.geojson");
  EXPECT_EQ(Manager()["DataSourceCount"], 0);
  // The wrapper outlives its source and answers with an empty name.
  EXPECT_EQ(source["Name"], "");
}

TEST_F(DataFiles, ADatasetHasOneSourceAndAFileOneDataset) {
  const Script seed = Seed();
  const Script first = NewSource("a.geojson");
  const Script second = NewSource("b.geojson");
  EXPECT_EQ(first.Call("AddDataset2", kNull), kNull);
  EXPECT_NE(first.Call("AddDataset2", seed), kNull);
  EXPECT_NE(second.Call("AddDataset2", seed), kNull);
  // Adding the seed to the second source took it away from the first, which is empty again.
  EXPECT_EQ((Values{first["Count"], second["Count"], seed["DataSource"]["Name"]}),
            (Values{0, 1, scratch / "b.geojson"}));
  // A GeoJSON file holds one dataset, so the second source, which has the seed, takes no other.
  EXPECT_EQ(second.Call("AddDataset2", Manager().Call("AddFileDataset", scratch / "pipes.geojson")), kNull);
  // Removing takes the whole name, deleting what comes before a NUL.
  second.Call("RemoveByName", "pipes" + std::string(1, '\0') + "x");
  EXPECT_EQ(second["Count"], 1);
  // Removing the source it left frees nothing of it.
  Manager().Call("DeleteDataSourceAt", 0);
  // The source at index 0 is the one that the seed was read from. The seed belongs to the second
  // source by now and keeps its three features.
  EXPECT_EQ(Count(seed.Call("GetAllFeatures")), 3);
  second.Call("DeleteByName", "pipes" + std::string(1, '\0') + "x");
  EXPECT_EQ((Values{second["Count"], seed["Name"]}), (Values{0, ""}));
}

TEST_F(DataFiles, AFeatureThatHasAPlaceIsNotAddedAgain) {
  const Script dataset = Seed();
  const Script shown = Show(Create("GeoPoint3D"));
  // A feature that is already shown on the globe is refused, as is one that the dataset has and
  // null.
  EXPECT_EQ(dataset.Call("AddFeature", shown), kNull);
  EXPECT_EQ(dataset.Call("AddFeature", dataset.Call("GetFeatureByID", 1)), kNull);
  EXPECT_EQ(dataset.Call("AddFeature", kNull), kNull);

  const Script folder = Create("FeatureFolder");
  const Script added = dataset.Call("AddFeature", folder);
  // Type 1 is a folder. The new feature got an id on being added, and it is found by that.
  EXPECT_EQ((Values{added["Type"], dataset.Call("GetFeatureByID", added["ID"])["Type"]}), (Values{1, 1}));
  // Given back as a feature, and found again as a folder.
  EXPECT_EQ(dynamic_cast<KyAFeatureFolderAPI*>(&added.Object()), nullptr);
  // The same folder has wrappers of two classes, depending on the call that gave it, so a script
  // reaches the folder's own members only through the second.
  EXPECT_NE(dynamic_cast<KyAFeatureFolderAPI*>(&dataset.Call("GetFeatureByID", added["ID"]).Object()),
            nullptr);
  EXPECT_EQ(Count(dataset.Call("GetAllFeatures")), 4);
}

TEST_F(DataFiles, FeaturesAreFoundByIdsAndFieldValues) {
  const Script dataset = Seed();
  const Script ids = Create("IntArray");
  // Null stands for an empty or missing list of ids.
  EXPECT_EQ(dataset.Call("GetFeaturesByIDs", ids), kNull);
  EXPECT_EQ(dataset.Call("GetFeaturesByIDs", kNull), kNull);
  for (const int id : {3, 9, 1}) ids.Call("Add", id);
  // The result follows the order of the ids, 3 before 1, and skips 9, which no feature has.
  EXPECT_EQ(Names(dataset.Call("GetFeaturesByIDs", ids)), (std::vector<std::string>{"hydrant", "main"}));
  EXPECT_EQ(Count(dataset.Call("GetFeatureByFieldValue", "pressure", "3.25", true)), 1);
  // The value is compared as text, and a whole number in a field of fractions reads "6".
  EXPECT_EQ(Count(dataset.Call("GetFeatureByFieldValue", "pressure", "6", true)), 1);
  EXPECT_EQ(Count(dataset.Call("GetFeatureByFieldValue", "active", "true", true)), 2);
  // With false, a part of the value is enough, but case counts: "steel" holds an "e" and "PE" does
  // not. In Query, LIKE would match both.
  EXPECT_EQ(Count(dataset.Call("GetFeatureByFieldValue", "material", "e", false)), 1);
  EXPECT_EQ(Names(dataset.Call("GetAllFeatures2", true)), Names(dataset.Call("GetAllFeatures2", false)));
}

TEST_F(DataFiles, AWrapperOfADatasetThatWentHoldsNothing) {
  const Script dataset = Seed();
  const Script manager = Manager();
  EXPECT_NE(Manager(), manager);
  Manager().Call("DeleteAllDataSources");
  // A dataset that is gone gives null for its features, where one that is only closed gives an
  // empty list.
  EXPECT_EQ((Values{dataset["Name"], dataset.Call("Save"), dataset.Call("GetAllFeatures"),
                    dataset["FieldCount"], dataset["DataSource"]}),
            (Values{"", false, kNull, 0, kNull}));
  EXPECT_EQ(manager["DataSourceCount"], 0);
}

TEST_F(DataFiles, ADatabaseLoginLeavesNoPasswordInNamesOrReports) {
  // The semicolon, the brace and the quotes are characters that can end a value in a connection
  // string or in SQL, where a report might quote what is left.
  const std::string password = "pa;ss}word'\"";
  std::string reported = Reported([&] {
    EXPECT_EQ(Manager().Call("OpenDataSource", "127.0.0.1", "db", "PostgreSQL Unicode", "orvane", "tester",
                             password, 3),
              kNull);
    EXPECT_EQ(Manager().Call("CreateSqlServerDataSource", "127.0.0.1", "db", "orvane", "tester", password),
              kNull);
    EXPECT_EQ(Manager().Call("OpenDataSource", "x", "", "", "", "", "", 2), kNull);
  });
  // Looks for the beginning of the password only, so one that was cut off or escaped further on is
  // found too.
  EXPECT_EQ(reported.find("pa;ss"), std::string::npos) << reported;
  EXPECT_EQ(Manager()["DataSourceCount"], 0);
}

}  // namespace

namespace {

TEST_F(DataFiles, ADatasetWhoseSaveOnClosingFailsStaysOpenAndSoDoesItsSource) {
  const Script source = NewSource("store.geojson");
  const Script dataset = source.Call("AddDataset2", Seed());
  ASSERT_EQ(dataset.Call("Save"), true);
  // Makes the removal below save first, and the folder in the way of the new file makes that save
  // fail.
  dataset.Set("CloseSaved", true);
  dataset.Call("GetFeatureByID", 1).Set("Name", "trunk");
  fs::create_directory(scratch / "store.geojson.part");

  const std::string reported = Reported([&] { Manager().Call("RemoveAllDataSources"); });
  EXPECT_NE(reported.find("stays open"), std::string::npos) << reported;
  // Nothing is let go when the save fails: otherwise the edit would be lost with no chance to save
  // it again.
  EXPECT_EQ((Values{source["Count"], Manager()["DataSourceCount"], dataset.Call("IsOpened")}),
            (Values{1, 1, true}));
  EXPECT_EQ(dataset.Call("GetFeatureByID", 1)["Name"], "trunk");

  fs::remove(scratch / "store.geojson.part");
  // The same call succeeds once the file can be written, and the edit that was kept reaches it.
  Manager().Call("RemoveAllDataSources");
  EXPECT_EQ(Manager()["DataSourceCount"], 0);
  EXPECT_EQ(Manager().Call("AddFileDataset", scratch / "store.geojson").Call("GetFeatureByID", 1)["Name"],
            "trunk");
}

}  // namespace
