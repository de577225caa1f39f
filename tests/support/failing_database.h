#pragma once

#include "platform/database.h"

// A connection that fails on purpose: the nth statement run, or commit, counting from 1, fails as if the
// server had refused it. Everything else reaches the real connection.
class FailingDatabase : public Platform::Database {
 public:
  explicit FailingDatabase(std::unique_ptr<Platform::Database> real) : real_(std::move(real)) {}

  // 0 fails none. The count starts again.
  void FailAt(int n) {
    failAt_ = n;
    count_ = 0;
  }
  bool HasFailed() const { return failAt_ > 0 && count_ >= failAt_; }
  bool Fails() { return ++count_ == failAt_; }

  std::unique_ptr<Platform::DatabaseStatement> Prepare(const std::string& sql) override;
  bool Begin() override { return real_->Begin(); }
  bool Commit() override { return !Fails() && real_->Commit(); }
  void Rollback() override { real_->Rollback(); }
  bool HasTable(const std::string& name) override { return real_->HasTable(name); }
  std::string Quote(std::string_view name) override { return real_->Quote(name); }
  std::string GetTypeName(Platform::ColumnKind kind) override { return real_->GetTypeName(kind); }
  std::string GetError() override { return HasFailed() ? "failed on purpose" : real_->GetError(); }

 private:
  std::unique_ptr<Platform::Database> real_;
  int failAt_ = 0;
  int count_ = 0;
};
