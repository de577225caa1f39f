#pragma once

#include <sqlite3.h>

// Makes SQLite's files fail on purpose: while it lives, it is the default way that SQLite reaches files, and
// it fails one chosen write, sync, truncation or deletion with an I/O error.
class SqliteFaultVfs {
 public:
  SqliteFaultVfs();
  SqliteFaultVfs(const SqliteFaultVfs&) = delete;
  SqliteFaultVfs& operator=(const SqliteFaultVfs&) = delete;
  ~SqliteFaultVfs();

  // Fails the nth of those steps from now on, counting from 1; 0 fails none.
  void FailAt(int n);
  // The steps counted since FailAt.
  int GetCount() const { return count_; }
  bool HasFailed() const { return failAt_ > 0 && count_ >= failAt_; }

  sqlite3_vfs* GetReal() const { return real_; }
  // Whether the next step fails. Steps after the failing one succeed.
  bool Fails() { return ++count_ == failAt_; }

 private:
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_;
  int failAt_ = 0;
  int count_ = 0;
};
