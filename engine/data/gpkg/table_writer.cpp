/*
 * Brings one feature table up to date with a set of changes: it makes the table or alters its
 * columns, then deletes, updates and inserts rows, and last refreshes the extent, the time of
 * change and the field widths. Prepare must come first, because it fills the table's description,
 * the list of written columns and the statements that the later steps use. The order of that list
 * ties the SQL parameters to the values of a row. What the columns cannot hold is kept as JSON in
 * our own table under the same id.
 */
#include "engine/data/gpkg/table_writer.h"

#include <algorithm>

#include "engine/data/gpkg/binary_geometry.h"
#include "engine/data/gpkg/schema.h"
#include "engine/data/rows/feature_rows.h"
#include "engine/data/sqlite/statement.h"

// Rows are changed column by column, so columns that are no field stay as they are.

namespace KyC::Gpkg {
namespace {

std::string Quote(std::string_view name) { return KySqliteDatabase::Quote(name); }

bool HasColumn(const std::vector<Column>& columns, const std::string& name) {
  return std::any_of(columns.begin(), columns.end(),
                     [&](const Column& column) { return column.name == name; });
}

class TableWriter {
 public:
  TableWriter(KySqliteDatabase& database, const KyTableChanges& changes)
      : database_(database), changes_(changes) {}

  // Removals come before writes, so an id that is in both lists ends up with its written row. A
  // deleted feature among the written ones is removed as well.
  bool Write(std::string& reason) {
    if (!Prepare(reason)) return false;
    for (const std::int64_t id : changes_.removed) {
      if (!Remove(id)) return Fail(reason);
    }
    for (const KyFeature* feature : Written()) {
      if (!(feature->IsDeleted() ? Remove(feature->GetID()) : Put(*feature))) return Fail(reason);
    }
    return (UpdateContents() && WriteWidths(database_, table_.name, changes_.fields)) || Fail(reason);
  }

 private:
  // Takes the connection's latest error, so it must be called before another statement runs.
  // Refusals that are not SQLite's set the reason themselves.
  bool Fail(std::string& reason) const {
    reason = database_.GetError();
    return false;
  }

  // The table as it must be: made, or with its columns changed.
  bool Prepare(std::string& reason) {
    if (changes_.whole) {
      if (HasTable(database_, changes_.name)) {
        reason = "there is a table " + changes_.name + " already";
        return false;
      }
      if (!CreateFeatureTable(database_, changes_.name, changes_.fields)) return Fail(reason);
    }
    // A table made just above is looked up too, because its key and geometry columns get their
    // names while it is made: with a field called fid the key is fid_1.
    std::optional<FeatureTable> table = FindFeatureTable(database_, changes_.name, reason);
    if (!table) return false;
    table_ = *table;
    if (!changes_.whole && !ChangeColumns()) return Fail(reason);
    const std::vector<Column> columns = GetColumns(database_, table_.name);
    // A table made by another program may lack these columns, and a statement that names a missing
    // column cannot be prepared.
    for (const std::string name : {"name", "description"}) {
      if (HasColumn(columns, name)) written_.push_back(name);
    }
    for (const KyFieldAttr& field : changes_.fields) written_.push_back(field.name);
    return (CreateOwnTable() && PrepareStatements()) || Fail(reason);
  }

  bool ChangeColumns() {
    const std::string altered = "ALTER TABLE " + Quote(table_.name);
    std::vector<Column> columns = GetColumns(database_, table_.name);
    for (const std::string& dropped : changes_.droppedFields) {
      // The geometry and the key are kept even if they are listed as dropped; without them the
      // table could no longer be read.
      const bool ours = dropped != table_.geometryColumn && dropped != table_.keyColumn;
      if (ours && HasColumn(columns, dropped) &&
          !database_.Execute(altered + " DROP COLUMN " + Quote(dropped)))
        return false;
    }
    // Read again after the drops, so a field that is both dropped and in the new list is added
    // afresh with its new type. A column that is still there keeps the type it was declared with.
    columns = GetColumns(database_, table_.name);
    for (const KyFieldAttr& field : changes_.fields) {
      if (!HasColumn(columns, field.name) &&
          !database_.Execute(altered + " ADD COLUMN " + Quote(field.name) + " " + DeclarationOf(field)))
        return false;
    }
    return true;
  }

  bool CreateOwnTable() {
    return database_.Execute(std::string("CREATE TABLE IF NOT EXISTS ") + kFeaturesTable +
                             " (table_name TEXT NOT NULL, fid INTEGER NOT NULL, json TEXT NOT NULL, "
                             "PRIMARY KEY (table_name, fid))");
  }

  // The parameters are the key, the geometry, then the written columns in order.
  bool PrepareStatements() {
    // With key fid, geometry geom and written columns name and depth, the update is SET geom = ?2,
    // name = ?3, depth = ?4 WHERE fid = ?1, and the insert uses the same numbers. Put can
    // therefore bind both in one loop.
    const std::string table = Quote(table_.name);
    const std::string key = Quote(table_.keyColumn);
    std::string sets = Quote(table_.geometryColumn) + " = ?2";
    std::string names = key + ", " + Quote(table_.geometryColumn);
    std::string values = "?1, ?2";
    for (size_t i = 0; i < written_.size(); ++i) {
      const std::string parameter = "?" + std::to_string(i + 3);
      sets += ", " + Quote(written_[i]) + " = " + parameter;
      names += ", " + Quote(written_[i]);
      values += ", " + parameter;
    }
    // SQLite resolves column names when it prepares a statement, so this must follow the changes
    // to the columns and the making of our own table.
    statements_.update.emplace(database_, "UPDATE " + table + " SET " + sets + " WHERE " + key + " = ?1");
    statements_.insert.emplace(database_,
                               "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")");
    statements_.remove.emplace(database_, "DELETE FROM " + table + " WHERE " + key + " = ?");
    const std::string own = kFeaturesTable;
    statements_.putRest.emplace(database_, "INSERT OR REPLACE INTO " + own + " VALUES (?, ?, ?)");
    statements_.removeRest.emplace(database_, "DELETE FROM " + own + " WHERE table_name = ? AND fid = ?");
    return *statements_.update && *statements_.insert && *statements_.remove && *statements_.putRest &&
           *statements_.removeRest;
  }

  // For a whole table the features are gathered by walking each one in the store, so those inside
  // folders are written too. The pointers belong to the store and are valid only as long as it
  // keeps the features.
  std::vector<const KyFeature*> Written() const {
    if (!changes_.whole) return changes_.written;
    std::vector<const KyFeature*> all;
    for (const KyRef<KyFeature>& feature : changes_.features.GetAllFeatures()) {
      KyFeatureFolder::Walk(*feature, [&](KyFeature& each) { all.push_back(&each); });
    }
    return all;
  }

  // Deleting an id that has no row succeeds, so a feature that was deleted before it was ever
  // saved does no harm here.
  bool Remove(std::int64_t id) {
    statements_.remove->Reset();
    statements_.removeRest->Reset();
    return statements_.remove->Bind(1, id).Run() &&
           statements_.removeRest->Bind(1, std::string_view(table_.name)).Bind(2, id).Run();
  }

  bool Put(const KyFeature& feature) {
    const Rows::Row row = Rows::ToRow(feature, written_);
    // A feature without geometry is stored as NULL and not as an empty blob, and ReadGeometry
    // gives null for it.
    const std::vector<std::uint8_t> geometry =
        row.geometry.is_null() ? std::vector<std::uint8_t>() : WriteBinaryGeometry(row.geometry);
    const std::int64_t id = feature.GetID();
    for (KySqliteStatement* statement : {&*statements_.update, &*statements_.insert}) {
      statement->Reset();
      statement->Bind(1, id);
      row.geometry.is_null() ? statement->BindNull(2) : statement->BindBlob(2, geometry);
      for (size_t i = 0; i < row.values.size(); ++i)
        Rows::BindValue(*statement, static_cast<int>(i) + 3, row.values[i]);
    }
    if (!statements_.update->Run()) return false;
    // The count is of rows that the update matched, even if no value differed, and it leaves out
    // what triggers did. It must be read before another statement changes rows. Replacing the row
    // instead would lose the columns that are not in the list.
    if (sqlite3_changes(database_.Get()) == 0 && !statements_.insert->Run()) return false;
    return PutRest(id, row.rest);
  }

  // A feature whose columns hold everything has no row in our own table.
  bool PutRest(std::int64_t id, const KyJson& rest) {
    // An earlier save may have left a row, whose old JSON would come back at the next reading, so
    // it is deleted.
    if (rest.empty()) {
      statements_.removeRest->Reset();
      return statements_.removeRest->Bind(1, std::string_view(table_.name)).Bind(2, id).Run();
    }
    statements_.putRest->Reset();
    // Run stands in the same expression as Dump, so the dumped text still exists when the row is
    // written.
    return statements_.putRest->Bind(1, std::string_view(table_.name))
        .Bind(2, id)
        .Bind(3, std::string_view(GeoJson::Dump(rest)))
        .Run();
  }

  // The extent that other tools show before they read a row, and the time of the change.
  bool UpdateContents() {
    // True once a feature that is not deleted has a geometry. Without one the four sides become
    // NULL, rather than the sides of a box that encloses nothing.
    bool any = false;
    KyRect2d box;
    for (const KyRef<KyFeature>& feature : changes_.features.GetAllFeatures()) {
      KyFeatureFolder::Walk(*feature,
                            [&](KyFeature& each) { any = any || (each.GetGeometry() && !each.IsDeleted()); });
    }
    if (any) box = changes_.features.GetBounds();
    KySqliteStatement contents(database_,
                               "UPDATE gpkg_contents SET min_x = ?, min_y = ?, max_x = ?, max_y = ?, "
                               "last_change = strftime('%Y-%m-%dT%H:%M:%fZ', 'now') WHERE table_name = ?");
    // The sides follow the order of the SQL: a box from 4 to 6 east and 50 to 52 north is bound as
    // 4, 50, 6, 52. The loop uses up parameters 1 to 4, and the name is the fifth.
    int index = 1;
    for (const double side : {box.left, box.bottom, box.right, box.top}) {
      any ? contents.Bind(index++, side) : contents.BindNull(index++);
    }
    return contents.Bind(5, std::string_view(table_.name)).Run();
  }

  KySqliteDatabase& database_;
  const KyTableChanges& changes_;
  FeatureTable table_;
  // The columns that a feature's properties fill: its name and description where the table has them, and
  // its fields.
  std::vector<std::string> written_;
  Rows::RowStatements<std::optional<KySqliteStatement>> statements_;
};

}  // namespace

bool WriteTable(KySqliteDatabase& database, const KyTableChanges& changes, std::string& reason) {
  return TableWriter(database, changes).Write(reason);
}

}  // namespace KyC::Gpkg
