/*
 * Puts a wrapper round each prepared statement, whose Execute asks the owning FailingDatabase
 * first, so statement runs and commits are counted together on one counter, in the order they
 * happen.
 */
#include "tests/support/failing_database.h"

namespace {

class FailingStatement : public Platform::DatabaseStatement {
 public:
  FailingStatement(std::unique_ptr<Platform::DatabaseStatement> real, FailingDatabase& database)
      : real_(std::move(real)), database_(database) {}

  void Bind(int index, std::int64_t value) override { real_->Bind(index, value); }
  void Bind(int index, double value) override { real_->Bind(index, value); }
  void Bind(int index, std::string_view text) override { real_->Bind(index, text); }
  void BindBytes(int index, std::span<const std::uint8_t> bytes) override { real_->BindBytes(index, bytes); }
  void BindNull(int index) override { real_->BindNull(index); }
  // The run is counted even when it goes through. After FailAt(2) the second run returns false
  // without reaching the real statement, and the third goes through again.
  bool Execute() override { return !database_.Fails() && real_->Execute(); }
  bool Fetch() override { return real_->Fetch(); }
  std::int64_t GetChangeCount() override { return real_->GetChangeCount(); }
  std::optional<std::string> GetText(int column) override { return real_->GetText(column); }
  std::optional<std::vector<std::uint8_t>> GetBytes(int column) override { return real_->GetBytes(column); }

 private:
  std::unique_ptr<Platform::DatabaseStatement> real_;
  // A reference, so the database has to outlive its statements.
  FailingDatabase& database_;
};

}  // namespace

std::unique_ptr<Platform::DatabaseStatement> FailingDatabase::Prepare(const std::string& sql) {
  auto real = real_->Prepare(sql);
  // A statement that the real connection can't prepare stays null, and counts as no step.
  if (!real) return nullptr;
  return std::make_unique<FailingStatement>(std::move(real), *this);
}
