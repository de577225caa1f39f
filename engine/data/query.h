#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/sqlite/database.h"
#include "engine/feature/feature_store.h"

namespace KyC {

// The features of a dataset as one table `q(id, name, description, <fields>)` of a private database in
// memory, where a query's condition runs. Nothing else is in reach of the condition: no file, no other
// table, no function that is not on a short list, and a bounded amount of work.
class KyQueryTable {
 public:
  // `version` is the dataset's, as it was when the table was made.
  KyQueryTable(const KyFeatureStore& features, const std::vector<KyFieldAttr>& fields, std::uint64_t version);
  KyQueryTable(const KyQueryTable&) = delete;
  KyQueryTable& operator=(const KyQueryTable&) = delete;
  ~KyQueryTable();

  std::uint64_t GetVersion() const { return version_; }

  // The ids of the features for which the condition holds, in the order of the table. Nothing, with the
  // reason, for a text that is not one read-only condition over the table, or that takes too long.
  std::optional<std::vector<std::int64_t>> Select(const std::string& condition, std::string& reason);

 private:
  struct Guard;

  void Fill(const KyFeatureStore& features, const std::vector<KyFieldAttr>& fields);

  std::unique_ptr<KySqliteDatabase> database_;
  std::uint64_t version_;
  std::int64_t rows_ = 0;
  std::int64_t longestValue_ = 0;
};

}  // namespace KyC
