#pragma once

#include "engine/data/sqlite/database.h"

namespace KyC {

// All of a save or none of it: what is not committed is rolled back when the transaction ends.
class KySqliteTransaction {
 public:
  // IMMEDIATE takes the write lock at once, so that a busy file fails before anything is written.
  explicit KySqliteTransaction(KySqliteDatabase& database)
      : database_(database), begun_(database.Execute("BEGIN IMMEDIATE")) {}
  KySqliteTransaction(const KySqliteTransaction&) = delete;
  KySqliteTransaction& operator=(const KySqliteTransaction&) = delete;
  ~KySqliteTransaction() {
    if (begun_ && !committed_) database_.Execute("ROLLBACK");
  }

  explicit operator bool() const { return begun_; }
  bool Commit() { return committed_ = begun_ && database_.Execute("COMMIT"); }

 private:
  KySqliteDatabase& database_;
  bool begun_;
  bool committed_ = false;
};

}  // namespace KyC
