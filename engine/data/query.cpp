/*
 * Copies the features of a dataset into one table of an SQLite database in memory, and runs a
 * condition as the WHERE part of a SELECT over it. The table is filled first, and only then are
 * the connection's limits set. Each selection has a Guard of its own, which rules on the actions
 * while the statement is prepared and counts the work while it runs. Later changes to the features
 * do not reach the table.
 */
#include "engine/data/query.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_map>

#include "engine/data/field_table.h"
#include "engine/data/sqlite/statement.h"
#include "engine/data/sqlite/transaction.h"

namespace KyC {
namespace {

constexpr char kTable[] = "q";

// Functions that read only their arguments. Those that make large values are held by the length limit.
constexpr std::array<std::string_view, 40> kPureFunctions = {
    "abs",          "char",       "coalesce", "concat",  "concat_ws", "date",    "datetime",  "format",
    "glob",         "hex",        "if",       "ifnull",  "iif",       "instr",   "julianday", "length",
    "like",         "likelihood", "likely",   "lower",   "ltrim",     "max",     "min",       "nullif",
    "octet_length", "printf",     "quote",    "replace", "round",     "rtrim",   "sign",      "strftime",
    "substr",       "substring",  "time",     "trim",    "typeof",    "unicode", "unixepoch", "upper"};

// Work allowed to a condition: steps of SQLite's machine, for each row and in all.
constexpr std::int64_t kStepsPerRow = 1000;
constexpr std::int64_t kStepsAtLeast = 1'000'000;
constexpr int kStepsPerCheck = 1000;
constexpr int kLongestLikePattern = 1000;
constexpr int kDeepestExpression = 100;
constexpr int kLongestCondition = 100'000;
constexpr std::int64_t kLongestValue = 1 << 20;

// The declared type sets how SQLite converts what is stored: an integer 5 in a TEXT column is kept
// as '5', and a text '12' in an INTEGER column becomes the number 12.
const char* DeclaredType(int fieldType) {
  switch (fieldType) {
    case KyFieldTable::kInteger:
    case KyFieldTable::kBoolean:
      return "INTEGER";
    case KyFieldTable::kReal:
      return "REAL";
    default:
      return "TEXT";
  }
}

void BindValue(KySqliteStatement& insert, int index, const KyField& field, std::int64_t& longest) {
  struct Binder {
    KySqliteStatement& insert;
    int index;
    std::int64_t& longest;
    void operator()(std::monostate) const { insert.BindNull(index); }
    void operator()(bool value) const { insert.Bind(index, std::int64_t{value}); }
    void operator()(std::int64_t value) const { insert.Bind(index, value); }
    void operator()(double value) const { insert.Bind(index, value); }
    void operator()(const std::string& value) const { Text(value); }
    void operator()(const KyJsonText& value) const { Text(value.text); }
    void Text(const std::string& text) const {
      longest = std::max(longest, static_cast<std::int64_t>(text.size()));
      insert.Bind(index, std::string_view(text));
    }
  };
  std::visit(Binder{insert, index, longest}, field.value);
}

bool IsBlank(const char* text) {
  while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text))) ++text;
  return *text == '\0';
}

}  // namespace

// What the authorizer and the progress handler of one selection see.
struct KyQueryTable::Guard {
  int selects = 0;
  std::string refused;
  std::int64_t checksLeft = 0;
  bool stopped = false;

  // What the two names mean depends on the action: for a read they are the table and the column,
  // for a function the second is its name. SQLite passes null where it has none, hence the empty
  // strings.
  static int Authorize(void* data, int action, const char* first, const char* second, const char* /*base*/,
                       const char* /*trigger*/) {
    auto& guard = *static_cast<Guard*>(data);
    return guard.Allows(action, first ? first : "", second ? second : "") ? SQLITE_OK : SQLITE_DENY;
  }

  static int Progress(void* data) {
    auto& guard = *static_cast<Guard*>(data);
    // With 1 check left, the first call passes and the second stops the work. A result other than
    // 0 makes sqlite3_step fail, and the flag tells that failure from others.
    guard.stopped = --guard.checksLeft < 0;
    return guard.stopped ? 1 : 0;
  }

  bool Allows(int action, std::string_view first, std::string_view second) {
    switch (action) {
      case SQLITE_SELECT:
        // The one around the condition: a second is a subquery or a compound.
        if (++selects == 1) return true;
        refused = "it holds a further SELECT";
        return false;
      case SQLITE_READ:
        if (first == kTable) return true;
        refused = "it reads " + std::string(first) + ", which is not the dataset";
        return false;
      case SQLITE_FUNCTION:
        // The operators LIKE and GLOB come here too, as functions of those names, so they work
        // only while both are on the list.
        if (std::find(kPureFunctions.begin(), kPureFunctions.end(), ToLowerAscii(second)) !=
            kPureFunctions.end())
          return true;
        refused = "the function " + std::string(second) + " is not allowed";
        return false;
      default:
        refused = "it does more than read the dataset";
        return false;
    }
  }
};

KyQueryTable::KyQueryTable(const KyFeatureStore& features, const std::vector<KyFieldAttr>& fields,
                           std::uint64_t version)
    : database_(KySqliteDatabase::OpenInMemory()), version_(version) {
  Fill(features, fields);
  sqlite3* connection = database_->Get();
  // Set after filling, whose statements grow with the number of fields and could pass this length.
  // The limit counts the SELECT around the condition too.
  sqlite3_limit(connection, SQLITE_LIMIT_SQL_LENGTH, kLongestCondition);
  sqlite3_limit(connection, SQLITE_LIMIT_EXPR_DEPTH, kDeepestExpression);
  sqlite3_limit(connection, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kLongestLikePattern);
  sqlite3_limit(connection, SQLITE_LIMIT_COMPOUND_SELECT, 1);
  // The table's own values must still be read.
  sqlite3_limit(connection, SQLITE_LIMIT_LENGTH,
                static_cast<int>(std::max(kLongestValue, longestValue_ + 1)));
}

KyQueryTable::~KyQueryTable() = default;

void KyQueryTable::Fill(const KyFeatureStore& features, const std::vector<KyFieldAttr>& fields) {
  // Columns by their name in lower case, as SQL knows them; the first of two that differ in case wins.
  std::unordered_map<std::string, int> columns = {{"id", 0}, {"name", 1}, {"description", 2}};
  std::string create = std::string("CREATE TABLE ") + kTable + "(id INTEGER, name TEXT, description TEXT";
  for (const KyFieldAttr& field : fields) {
    // The size is read before the insertion, so the first field gets 3, just after the fixed
    // columns, and a repeated name uses up no number. A field called "ID" loses to the fixed
    // column in the same way.
    if (!columns.try_emplace(ToLowerAscii(field.name), static_cast<int>(columns.size())).second) continue;
    create += ", " + KySqliteDatabase::Quote(field.name) + " " + DeclaredType(field.type);
  }
  if (!database_->Execute(create + ")")) return;

  std::string insert = std::string("INSERT INTO ") + kTable + " VALUES (?";
  for (size_t i = 1; i < columns.size(); ++i) insert += ",?";
  KySqliteTransaction transaction(*database_);
  KySqliteStatement statement(*database_, insert + ")");
  for (const KyRef<KyFeature>& top : features.GetAllFeatures()) {
    KyFeatureFolder::Walk(*top, [&](KyFeature& feature) {
      if (feature.IsDeleted()) return;
      statement.Reset();
      // Nulls first, so a field that this feature lacks is null in its row. SQLite counts
      // parameters from 1, so the column numbered 3 in the map is parameter 4.
      for (size_t column = 1; column <= columns.size(); ++column)
        statement.BindNull(static_cast<int>(column));
      statement.Bind(1, feature.GetID());
      statement.Bind(2, std::string_view(feature.GetName().Bytes()));
      statement.Bind(3, std::string_view(feature.GetDescription().Bytes()));
      for (const KyField& field : feature.GetFields()) {
        const auto column = columns.find(ToLowerAscii(field.name.Bytes()));
        if (column != columns.end() && column->second > 2)
          BindValue(statement, column->second + 1, field, longestValue_);
      }
      statement.Run();
      ++rows_;
    });
  }
  transaction.Commit();
}

std::optional<std::vector<std::int64_t>> KyQueryTable::Select(const std::string& condition,
                                                              std::string& reason) {
  if (IsBlank(condition.c_str())) {
    reason = "the condition is empty";
    return std::nullopt;
  }
  sqlite3* connection = database_->Get();
  // The condition's own line, so that a comment at its end cannot take the closing bracket.
  const std::string sql = std::string("SELECT id FROM ") + kTable + " WHERE (" + condition + "\n)";
  Guard guard;
  // The authorizer is needed only while the statement is prepared. It is taken off again straight
  // after, since the guard lives on the stack and the connection must not keep a pointer to it.
  sqlite3_set_authorizer(connection, &Guard::Authorize, &guard);
  sqlite3_stmt* prepared = nullptr;
  const char* tail = nullptr;
  sqlite3_prepare_v3(connection, sql.c_str(), static_cast<int>(sql.size()), 0, &prepared, &tail);
  sqlite3_set_authorizer(connection, nullptr, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, &sqlite3_finalize);

  if (!statement) {
    reason = guard.refused.empty() ? sqlite3_errmsg(connection) : guard.refused;
  } else if (!IsBlank(tail)) {
    // A condition such as "1); SELECT (2" closes the bracket itself. SQLite then prepares the
    // first statement and leaves the second in the tail.
    reason = "it is more than one condition";
  } else if (!sqlite3_stmt_readonly(statement.get())) {
    reason = "it would change the data";
  }
  // The reason doubles as the sign of failure, so it must be handed in empty.
  if (!reason.empty()) return std::nullopt;

  // A table of 500 rows gets 500 * 1000 + 1,000,000 steps, which is 1500 checks; an empty one
  // still gets 1000.
  guard.checksLeft = (rows_ * kStepsPerRow + kStepsAtLeast) / kStepsPerCheck;
  sqlite3_progress_handler(connection, kStepsPerCheck, &Guard::Progress, &guard);
  std::vector<std::int64_t> ids;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
    ids.push_back(sqlite3_column_int64(statement.get(), 0));
  sqlite3_progress_handler(connection, 0, nullptr, nullptr);
  // Only a run to the end gives a result: ids gathered before a failure are dropped.
  if (result == SQLITE_DONE) return ids;
  reason = guard.stopped ? "it takes too much work" : sqlite3_errmsg(connection);
  return std::nullopt;
}

}  // namespace KyC
