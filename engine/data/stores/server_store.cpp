/*
 * Keeps datasets in a database server, reached through the platform's database interface. One
 * table of ours has a row for each dataset, and the other holds the JSON that a feature's columns
 * have no place for. A load finds the dataset's row, selects the columns it lists, joins each
 * feature with its rest and passes the collection through the GeoJSON reader. A save changes the
 * tables' columns first, then the dataset's row, then the features, between one Begin and one
 * Commit. Calls that fail leave their reason in the database's error or in `refusal_`, and the
 * public methods report it.
 */
#include "engine/data/stores/server_store.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/data/gpkg/wkb.h"
#include "engine/data/rows/feature_rows.h"
#include "engine/feature/geojson/geojson.h"
#include "platform/database.h"
#include "platform/system.h"

// A database server's tables of features. Our own two tables list our datasets, with their fields and, for a
// network, its record, and keep what the columns of a feature do not hold. Only our tables and columns are
// touched.

namespace KyC {
namespace {

using Platform::ColumnKind;
using Platform::DatabaseStatement;

constexpr char kDatasets[] = "orvane_datasets";
constexpr char kRests[] = "orvane_features";

// One row of the datasets table, decoded. A non-empty `record` marks a network, which has `tables`
// and no fields; a table of features has fields, an empty record and an empty list of tables.
struct Stored {
  std::vector<KyFieldAttr> fields;
  std::vector<std::string> tables;
  std::string record;
};

// Each field becomes a list of name, width and type, for instance ["height", 10, 2].
// FieldsFromJson reads them by position, so the order here must match.
KyJson FieldsToJson(const std::vector<KyFieldAttr>& fields) {
  KyJson list = KyJson::array();
  for (const KyFieldAttr& field : fields) list.push_back({field.name, field.width, field.type});
  return list;
}

std::vector<KyFieldAttr> FieldsFromJson(const KyJson& list) {
  std::vector<KyFieldAttr> fields;
  for (const KyJson& field : list) {
    // An entry of another shape is left out. The size is tested first, because the indexes after
    // it need three elements.
    if (field.size() == 3 && field[0].is_string() && field[1].is_number_integer() &&
        field[2].is_number_integer())
      fields.push_back({field[0].get<std::string>(), field[1].get<int>(), field[2].get<int>()});
  }
  return fields;
}

// Chooses the column type that CreateTable and ChangeColumns declare. ValueOf is its counterpart
// on reading, so a new field type needs both.
ColumnKind KindOf(const KyFieldAttr& field) {
  // Booleans are integers, which every server has and binds alike.
  return field.type == 1 || field.type == 4 ? ColumnKind::kInteger
         : field.type == 2                  ? ColumnKind::kReal
                                            : ColumnKind::kText;
}

// Turns a column's text back into a JSON value by the field's type: for type 1 the text "42"
// becomes the number 42. A null stays null, and without a field the text is kept as a string.
KyJson ValueOf(const std::optional<std::string>& text, const KyFieldAttr* field) {
  if (!text) return nullptr;
  if (!field) return *text;
  try {
    switch (field->type) {
      case 1:
        return std::stoll(*text);
      case 2:
        return std::stod(*text);
      case 4:
        // Servers spell a true value differently; text other than these three reads as false.
        return *text == "1" || *text == "t" || *text == "true";
      default:
        return *text;
    }
  } catch (const std::exception&) {
    // Text that is no number, or a number too large for its type, is kept as it stands rather than
    // lost: type 1 with "abc" gives the string "abc".
    return *text;
  }
}

// Adds the feature of a row of fid, geom, name, description and the fields, with the rest of the feature,
// which the row has no column for, from `rests`.
void AddRow(DatabaseStatement& row, const std::vector<KyFieldAttr>& fields,
            std::map<std::int64_t, KyJson>& rests, Rows::CollectionMaker& collection) {
  // A null id becomes 0, which the next line refuses. Text that does not start with a number
  // throws, and ReadTable catches it.
  const std::int64_t id = std::stoll(row.GetText(0).value_or("0"));
  // The throw ends the whole load, not only this row, since a table that cannot be read whole is
  // not read.
  if (id <= 0 || id > KyFeatureStore::kMaxWishedId) throw GeoJson::Refusal{"a feature's id is out of range"};
  KyJson properties = KyJson::object();
  for (int i = 0; i < 2; ++i) {
    // Columns count from 0: 0 is fid, 1 geom, 2 name and 3 description. A null name or description
    // adds no property.
    if (std::optional<std::string> text = row.GetText(2 + i)) properties[i ? "description" : "name"] = *text;
  }
  // A null is a field that the feature does not have.
  for (size_t i = 0; i < fields.size(); ++i) {
    // The fields follow the four fixed columns, in the order of the SELECT: the third field, with
    // i = 2, is column 6.
    KyJson value = ValueOf(row.GetText(static_cast<int>(i) + 4), &fields[i]);
    if (!value.is_null()) GeoJson::Append(properties, fields[i].name, std::move(value));
  }
  const std::optional<std::vector<std::uint8_t>> geometry = row.GetBytes(1);
  const auto rest = rests.find(id);
  // The rest can be moved out of the map because fid is the primary key, so no second row asks for
  // it.
  collection.Add(id, std::move(properties), geometry ? Gpkg::ReadWkb(*geometry) : KyJson(),
                 rest == rests.end() ? KyJson::object() : std::move(rest->second));
}

// The store on one connection. Write and Drop each open and end their own transaction; the private
// methods that change rows expect one to be open.
class KyServerStore : public KyDataStore {
 public:
  KyServerStore(std::string name, std::unique_ptr<Platform::Database> database)
      : name_(std::move(name)), database_(std::move(database)) {}

  // Makes our two tables unless the datasets table is there already.
  bool EnsureOwnTables() {
    if (database_->HasTable(kDatasets)) return true;
    // The names are part of primary keys, and several servers cannot index a text type without a
    // length, so these are VARCHAR and not the type that Text gives.
    const std::string key = "VARCHAR(255) NOT NULL";
    return Run(std::string("CREATE TABLE ") + kDatasets + " (name " + key + " PRIMARY KEY, fields " + Text() +
               ", tables " + Text() + ", record " + Text() + ")") &&
           Run(std::string("CREATE TABLE ") + kRests + " (table_name " + key + ", fid " +
               database_->GetTypeName(ColumnKind::kInteger) + " NOT NULL, json " + Text() +
               ", PRIMARY KEY (table_name, fid))");
  }

  std::vector<KyStoredDataset> List() override {
    std::vector<KyStoredDataset> datasets;
    std::set<std::string> inNetworks;
    // A database that we never wrote to holds none of ours.
    if (!database_->HasTable(kDatasets)) return datasets;
    auto rows = Prepare(std::string("SELECT name, tables, record FROM ") + kDatasets + " ORDER BY name");
    if (!rows || !rows->Execute()) return datasets;
    // Tables wait here until the whole list is read, because the network that holds one may come
    // later by name: table "a" is read before network "b" that names it. Networks go straight into
    // the result.
    std::vector<KyStoredDataset> tables;
    while (rows->Fetch()) {
      const std::string record = rows->GetText(2).value_or("");
      (record.empty() ? tables : datasets).push_back({rows->GetText(0).value_or(""), record});
      for (const KyJson& table : GeoJson::Parse(KyJsonText{rows->GetText(1).value_or("")})) {
        if (table.is_string()) inNetworks.insert(table.get<std::string>());
      }
    }
    for (KyStoredDataset& table : tables) {
      if (!inNetworks.contains(table.name)) datasets.push_back(std::move(table));
    }
    return datasets;
  }

  bool Load(const std::string& name, KyFeatureStore& features, std::vector<KyFieldAttr>& fields) override {
    std::string reason;
    if (ReadTable(name, features, fields, reason)) return true;
    Platform::Report("cannot read " + name + " from " + name_ + ": " + reason);
    return false;
  }

  bool Write(const KySaveSet& changes) override {
    // A refusal from an earlier save must not hide the reason for this one.
    refusal_.clear();
    // Our own tables are made before the transaction begins. The chain stops at the first step
    // that fails, and no later one runs.
    const bool written = EnsureOwnTables() && database_->Begin() && WriteAll(changes) && database_->Commit();
    if (written) return true;
    // The reason is taken before the rollback, which is another call to the server and may change
    // its last error.
    const std::string reason = refusal_.empty() ? database_->GetError() : refusal_;
    database_->Rollback();
    Platform::Report("cannot save in " + name_ + ": " + reason);
    return false;
  }

  // Other columns that someone else added are not known here; adding a field of such a name fails at the
  // save.
  std::vector<std::string> GetReservedColumns(const std::string& /*table*/) override {
    return {"fid", "geom"};
  }

  // Drops a table, or each table of a network, with the rows that describe it in our own two
  // tables. The first failure stops the rest and leads to the rollback.
  bool Drop(const std::string& name) override {
    const std::optional<Stored> stored = Find(name);
    bool dropped = stored && database_->Begin();
    std::vector<std::string> tables = stored ? stored->tables : std::vector<std::string>();
    // A table of features lists no tables in its row, so its own name is put in their place.
    if (stored && stored->record.empty()) tables = {name};
    for (const std::string& table : tables) {
      dropped = dropped && Run("DROP TABLE " + Quote(table)) && Forget(table) && ForgetRests(table);
    }
    // A network has a row of its own besides those of its tables. `stored` holds a value here,
    // since `dropped` starts out false without one.
    if (dropped && !stored->record.empty()) dropped = Forget(name);
    if (dropped && database_->Commit()) return true;
    const std::string reason = stored ? database_->GetError() : "there is no dataset " + name;
    database_->Rollback();
    Platform::Report("cannot drop " + name + " from " + name_ + ": " + reason);
    return false;
  }

 private:
  std::string Quote(std::string_view name) { return database_->Quote(name); }
  std::string Text() { return database_->GetTypeName(ColumnKind::kText); }

  std::unique_ptr<DatabaseStatement> Prepare(const std::string& sql) { return database_->Prepare(sql); }
  // For statements without parameters. False both when the text does not prepare and when it fails
  // to run.
  bool Run(const std::string& sql) {
    auto statement = Prepare(sql);
    return statement && statement->Execute();
  }

  // Looks a dataset up by name. It answers nothing when there is no such row, and also when the
  // query itself fails, so callers cannot tell the two apart from the result.
  std::optional<Stored> Find(const std::string& name) {
    // Before the first save there is no table to ask, and a SELECT on it would be an error.
    if (!database_->HasTable(kDatasets)) return std::nullopt;
    auto row = Prepare(std::string("SELECT fields, tables, record FROM ") + kDatasets + " WHERE name = ?");
    if (!row) return std::nullopt;
    row->Bind(1, std::string_view(name));
    if (!row->Execute() || !row->Fetch()) return std::nullopt;
    Stored stored{FieldsFromJson(GeoJson::Parse(KyJsonText{row->GetText(0).value_or("")})),
                  {},
                  row->GetText(2).value_or("")};
    for (const KyJson& table : GeoJson::Parse(KyJsonText{row->GetText(1).value_or("")})) {
      if (table.is_string()) stored.tables.push_back(table.get<std::string>());
    }
    return stored;
  }

  // Deletes a dataset's row but not its tables. Remember calls this for new names too, and counts
  // on true when there was no row to delete.
  bool Forget(const std::string& name) {
    auto forget = Prepare(std::string("DELETE FROM ") + kDatasets + " WHERE name = ?");
    if (!forget) return false;
    forget->Bind(1, std::string_view(name));
    return forget->Execute();
  }

  // Deletes the rests of a whole table at once, for Drop. A single feature's rest is deleted by
  // TableRows.
  bool ForgetRests(const std::string& table) {
    auto forget = Prepare(std::string("DELETE FROM ") + kRests + " WHERE table_name = ?");
    if (!forget) return false;
    forget->Bind(1, std::string_view(table));
    return forget->Execute();
  }

  // Puts a dataset's row in place of the one it had. A delete and an insert do this in plain SQL,
  // where the servers' own replacing statements differ. The two must share a transaction, or a
  // failed insert would lose the row.
  bool Remember(const std::string& name, const KyJson& fields, const KyJson& tables,
                const std::string& record) {
    auto remember = Prepare(std::string("INSERT INTO ") + kDatasets +
                            " (name, fields, tables, record) VALUES (?, ?, ?, ?)");
    // The insert is prepared before the old row is deleted, so a statement that does not prepare
    // changes nothing.
    if (!remember || !Forget(name)) return false;
    remember->Bind(1, std::string_view(name));
    remember->Bind(2, std::string_view(GeoJson::Dump(fields)));
    remember->Bind(3, std::string_view(GeoJson::Dump(tables)));
    remember->Bind(4, std::string_view(record));
    return remember->Execute();
  }

  bool ReadTable(const std::string& name, KyFeatureStore& features, std::vector<KyFieldAttr>& fields,
                 std::string& reason) {
    const std::optional<Stored> stored = Find(name);
    // A network's name has a row too, but there is no table of that name to read; its tables are
    // loaded one by one.
    if (!stored || !stored->record.empty()) {
      reason = "there is no table of features " + name;
      return false;
    }
    // AddRow reads the columns by position, so this order and its indexes must change together.
    std::string columns = "fid, geom, name, description";
    for (const KyFieldAttr& field : stored->fields) columns += ", " + Quote(field.name);
    // The columns are named rather than taken with *, so columns that someone else added stay out
    // and cannot shift the positions.
    auto rows = Prepare("SELECT " + columns + " FROM " + Quote(name));
    std::map<std::int64_t, KyJson> rests;
    // The rests are read to the end before the rows are run: AddRow needs them at hand, and two
    // results are then not being read at once on one connection.
    if (!rows || !ReadRests(name, rests) || !rows->Execute()) {
      reason = database_->GetError();
      return false;
    }
    Rows::CollectionMaker collection;
    try {
      while (rows->Fetch()) AddRow(*rows, stored->fields, rests, collection);
    } catch (const GeoJson::Refusal& refusal) {
      reason = refusal.reason;
      return false;
    } catch (const std::exception&) {
      reason = "a feature's id is not a number";
      return false;
    }
    // The rows are written out as one GeoJSON collection and read back, so features from a server
    // pass through the same reader as those from a file.
    if (!ReadGeoJson(collection.Make(), name, features)) {
      reason = "its features are not sound";
      return false;
    }
    // The caller's fields are set only after the features were read, so a failed load leaves them
    // as they were.
    fields = stored->fields;
    return true;
  }

  bool ReadRests(const std::string& table, std::map<std::int64_t, KyJson>& rests) {
    auto rows = Prepare(std::string("SELECT fid, json FROM ") + kRests + " WHERE table_name = ?");
    if (!rows) return false;
    rows->Bind(1, std::string_view(table));
    if (!rows->Execute()) return false;
    while (rows->Fetch()) {
      const std::string id = rows->GetText(0).value_or("0");
      // An id that is no number becomes 0. AddRow refuses that id, so such a rest never joins a
      // feature.
      rests[std::atoll(id.c_str())] = GeoJson::Parse(KyJsonText{rows->GetText(1).value_or("")});
    }
    return true;
  }

  // Writes the tables before the network's own row. It neither commits nor rolls back: Write does
  // that by the answer.
  bool WriteAll(const KySaveSet& changes) {
    for (const KyTableChanges& table : changes.tables) {
      if (!WriteTable(table)) return false;
    }
    if (changes.network.empty()) return true;
    KyJson tables = KyJson::array();
    for (const KyTableChanges& table : changes.tables) tables.push_back(table.name);
    // A network's row has an empty list of fields, since each of its tables has a row with its
    // own.
    return Remember(changes.networkName, KyJson::array(), tables, changes.network);
  }

  bool WriteTable(const KyTableChanges& changes) {
    const std::optional<Stored> stored = Find(changes.name);
    // True in the two cases that do not fit: a new table whose name is taken (true and true), and
    // changes to a table that is not stored (false and false). The server has given no error here,
    // so the reason goes into `refusal_`.
    if (changes.whole == stored.has_value()) {
      refusal_ =
          stored ? "there is a table " + changes.name + " already" : "there is no table " + changes.name;
      return false;
    }
    // The columns must be in place before TableRows prepares statements that name them.
    if (changes.whole ? !CreateTable(changes) : !ChangeColumns(changes, *stored)) return false;
    // The row is written at each save, as the fields may have changed. The old list is still in
    // `stored`, which ChangeColumns has used by now.
    if (!Remember(changes.name, FieldsToJson(changes.fields), KyJson::array(), "")) return false;
    TableRows rows(*this, changes);
    return rows.Write();
  }

  // The fid has no generated value: features bring their own ids. A field "height" of type 2 adds
  // a real column after the four fixed ones.
  bool CreateTable(const KyTableChanges& changes) {
    std::string columns = "fid " + database_->GetTypeName(ColumnKind::kInteger) +
                          " NOT NULL PRIMARY KEY, geom " + database_->GetTypeName(ColumnKind::kBytes) +
                          ", name " + Text() + ", description " + Text();
    for (const KyFieldAttr& field : changes.fields)
      columns += ", " + Quote(field.name) + " " + database_->GetTypeName(KindOf(field));
    return Run("CREATE TABLE " + Quote(changes.name) + " (" + columns + ")");
  }

  // Brings the stored columns in line with the fields. Drops come before adds, so that a name that
  // was dropped and used again gets a fresh column.
  bool ChangeColumns(const KyTableChanges& changes, const Stored& stored) {
    const auto had = [&](const std::string& name) {
      return std::any_of(stored.fields.begin(), stored.fields.end(),
                         [&](const KyFieldAttr& field) { return field.name == name; });
    };
    const std::string altered = "ALTER TABLE " + Quote(changes.name);
    for (const std::string& dropped : changes.droppedFields) {
      // A field that came and went between two saves never had a column, and is passed over.
      if (had(dropped) && !Run(altered + " DROP COLUMN " + Quote(dropped))) return false;
    }
    for (const KyFieldAttr& field : changes.fields) {
      const bool dropped = std::find(changes.droppedFields.begin(), changes.droppedFields.end(),
                                     field.name) != changes.droppedFields.end();
      // With "height" stored, dropped and then added as another type, `had` and `dropped` are both
      // true: the loop above removed the column and this adds the new one.
      if ((!had(field.name) || dropped) &&
          !Run(altered + " ADD " + Quote(field.name) + " " + database_->GetTypeName(KindOf(field))))
        return false;
    }
    return true;
  }

  // The statements that write the rows of one table.
  class TableRows {
   public:
    TableRows(KyServerStore& store, const KyTableChanges& changes) : store_(store), changes_(changes) {
      // This order is used three times: in the text of the statements, in the values that ToRow
      // answers and in the parameter numbers in Put.
      columns_ = {"name", "description"};
      for (const KyFieldAttr& field : changes.fields) columns_.push_back(field.name);
    }

    bool Write() {
      if (!Prepare()) return false;
      // Removals come first, so an id that is in both lists ends up stored.
      for (const std::int64_t id : changes_.removed) {
        if (!Remove(id)) return false;
      }
      std::vector<const KyFeature*> written = changes_.written;
      if (changes_.whole) {
        // For a whole table the list of changes is set aside, and the features are gathered by
        // walking down through folders, so that those inside a folder are written too.
        written.clear();
        for (const KyRef<KyFeature>& feature : changes_.features.GetAllFeatures())
          KyFeatureFolder::Walk(*feature, [&](KyFeature& each) { written.push_back(&each); });
      }
      for (const KyFeature* feature : written) {
        // A feature marked as deleted may still be among the written ones; its row is removed
        // instead of put.
        if (!(feature->IsDeleted() ? Remove(feature->GetID()) : Put(*feature))) return false;
      }
      return true;
    }

   private:
    // Builds the five statements once, and they are run again for each feature. The id comes last
    // in both the update and the insert, so Put can bind the two alike.
    bool Prepare() {
      const std::string table = store_.Quote(changes_.name);
      std::string sets = "geom = ?";
      std::string names = "geom";
      std::string values = "?";
      for (const std::string& column : columns_) {
        sets += ", " + store_.Quote(column) + " = ?";
        names += ", " + store_.Quote(column);
        values += ", ?";
      }
      statements_.update = store_.Prepare("UPDATE " + table + " SET " + sets + " WHERE fid = ?");
      statements_.insert =
          store_.Prepare("INSERT INTO " + table + " (" + names + ", fid) VALUES (" + values + ", ?)");
      statements_.remove = store_.Prepare("DELETE FROM " + table + " WHERE fid = ?");
      statements_.removeRest =
          store_.Prepare(std::string("DELETE FROM ") + kRests + " WHERE table_name = ? AND fid = ?");
      statements_.putRest =
          store_.Prepare(std::string("INSERT INTO ") + kRests + " (table_name, fid, json) VALUES (?, ?, ?)");
      return statements_.update && statements_.insert && statements_.remove && statements_.removeRest &&
             statements_.putRest;
    }

    // Takes away the feature's row and its rest together, so that a later feature with this id
    // does not pick up an old rest.
    bool Remove(std::int64_t id) {
      statements_.remove->Bind(1, id);
      return statements_.remove->Execute() && RemoveRest(id);
    }

    bool RemoveRest(std::int64_t id) {
      statements_.removeRest->Bind(1, std::string_view(changes_.name));
      statements_.removeRest->Bind(2, id);
      return statements_.removeRest->Execute();
    }

    // The same parameters for both: the geometry, the columns, then the id.
    bool Put(const KyFeature& feature) {
      const Rows::Row row = Rows::ToRow(feature, columns_);
      const std::vector<std::uint8_t> geometry =
          row.geometry.is_null() ? std::vector<std::uint8_t>() : Gpkg::WriteWkb(row.geometry);
      // Parameters count from 1: the geometry is 1, the columns start at 2 and the id comes after
      // them. With one field there are three columns, at 2 to 4, and the id is 5.
      for (DatabaseStatement* statement : {statements_.update.get(), statements_.insert.get()}) {
        row.geometry.is_null() ? statement->BindNull(1) : statement->BindBytes(1, geometry);
        for (size_t i = 0; i < row.values.size(); ++i)
          Rows::BindValue(*statement, static_cast<int>(i) + 2, row.values[i]);
        statement->Bind(static_cast<int>(row.values.size()) + 2, feature.GetID());
      }
      if (!statements_.update->Execute()) return false;
      // A row that the update did not find is inserted. This spares a query for whether the
      // feature is new.
      if (statements_.update->GetChangeCount() == 0 && !statements_.insert->Execute()) return false;
      // The old rest goes even when there is no new one, or members that the feature has lost
      // would come back at the next load. It also frees the key for the insert below.
      if (!RemoveRest(feature.GetID())) return false;
      if (row.rest.empty()) return true;
      statements_.putRest->Bind(1, std::string_view(changes_.name));
      statements_.putRest->Bind(2, feature.GetID());
      statements_.putRest->Bind(3, std::string_view(GeoJson::Dump(row.rest)));
      return statements_.putRest->Execute();
    }

    KyServerStore& store_;
    // A reference to the caller's changes, so a TableRows must not outlive the save.
    const KyTableChanges& changes_;
    std::vector<std::string> columns_;
    Rows::RowStatements<std::unique_ptr<DatabaseStatement>> statements_;
  };

  // Names the database in reports.
  std::string name_;
  std::unique_ptr<Platform::Database> database_;
  // Why the save at hand was refused, where the server gave no error.
  std::string refusal_;
};

}  // namespace

// Makes a store on a connection that is already open, and takes ownership of it. Without `create`
// nothing is written yet: our tables are then made by the first save.
std::unique_ptr<KyDataStore> OpenServerStore(std::unique_ptr<Platform::Database> database,
                                             const std::string& name, bool create) {
  auto store = std::make_unique<KyServerStore>(name, std::move(database));
  if (create && !store->EnsureOwnTables()) {
    Platform::Report("cannot prepare " + name + " for datasets");
    return nullptr;
  }
  return store;
}

std::unique_ptr<KyDataStore> OpenServerStore(const KyServerLogin& login, bool create) {
  // This goes into messages, so it leaves out the user and the password.
  const std::string name = login.driver + ":" + login.server + "/" + login.database;
  std::string error;
  auto database = Platform::ConnectDatabase(
      {login.driver, login.server, login.database, login.user, login.password}, error);
  if (!database) {
    Platform::Report("cannot reach " + name + ": " + error);
    return nullptr;
  }
  return OpenServerStore(std::move(database), name, create);
}

}  // namespace KyC
