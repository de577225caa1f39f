/*
 * Runs small statements to check quoting, binding, rollback and the opening of files. The first
 * two tests each fill a database of their own in memory and read the result back through
 * CountRows, which gives -1 when the query yields no row, so a failed count is not taken for an
 * empty table. The last asks for a file that is not there.
 */
#include "engine/data/sqlite/statement.h"
#include "engine/data/sqlite/transaction.h"

namespace KyC {
namespace {

std::int64_t CountRows(KySqliteDatabase& database, const std::string& table) {
  KySqliteStatement count(database, "SELECT count(*) FROM " + KySqliteDatabase::Quote(table));
  return count.Step() ? count.GetInt64(0) : -1;
}

TEST(Sqlite, QuotedNamesAndBoundValuesCannotEndTheStatement) {
  auto database = KySqliteDatabase::OpenInMemory();
  // Unquoted, this name would end the statement and drop table b, which is counted at the end.
  const std::string table = R"(a"; DROP TABLE b; --)";
  ASSERT_TRUE(database->Execute("CREATE TABLE b(x)"));
  ASSERT_TRUE(database->Execute("CREATE TABLE " + KySqliteDatabase::Quote(table) + "(v)"));
  KySqliteStatement insert(*database, "INSERT INTO " + KySqliteDatabase::Quote(table) + " VALUES (?)");
  ASSERT_TRUE(insert.Bind(1, std::string_view("'); DROP TABLE b; --")).Run());
  EXPECT_EQ(CountRows(*database, table), 1);
  EXPECT_EQ(CountRows(*database, "b"), 0);
}

TEST(Sqlite, WhatIsNotCommittedIsRolledBack) {
  auto database = KySqliteDatabase::OpenInMemory();
  ASSERT_TRUE(database->Execute("CREATE TABLE t(v)"));
  {
    // The inner block ends the transaction without a Commit, so its destructor has undone the
    // insert before the rows are counted.
    KySqliteTransaction transaction(*database);
    ASSERT_TRUE(transaction);
    ASSERT_TRUE(database->Execute("INSERT INTO t VALUES (1)"));
  }
  EXPECT_EQ(CountRows(*database, "t"), 0);
  KySqliteTransaction transaction(*database);
  ASSERT_TRUE(database->Execute("INSERT INTO t VALUES (1)"));
  EXPECT_TRUE(transaction.Commit());
  EXPECT_EQ(CountRows(*database, "t"), 1);
}

TEST(Sqlite, OpeningNeverCreatesUnlessAsked) {
  std::string error;
  EXPECT_EQ(KySqliteDatabase::Open(testing::TempDir() + "/absent.gpkg", false, error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace KyC
