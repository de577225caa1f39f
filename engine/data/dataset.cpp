/*
 * Supplies the base dataset's link to its source, and a default SaveCopy that refuses with a
 * report for kinds that do not override it.
 */
#include "engine/data/dataset.h"

#include "engine/data/data_source.h"
#include "platform/system.h"

namespace KyC {

KyDataSource* KyDataset::GetDataSource() const { return source_.Get(); }

void KyDataset::SetDataSource(KyDataSource* source) { source_ = source; }

bool KyDataset::SaveCopy(const KyString& /*path*/, const KyString& /*table*/, int /*kind*/) {
  Platform::Report(GetName().Bytes() + " is copied only whole, with SaveAs");
  return false;
}

}  // namespace KyC
