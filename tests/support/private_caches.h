#pragma once

#include <filesystem>

#include "engine/common/file.h"

// The caches are the process's, and tests in other processes use them and clear them too: a test that counts
// what its cache serves keeps its own, in `folder`, for as long as this lives.
class PrivateCaches {
 public:
  explicit PrivateCaches(const std::filesystem::path& folder) {
    KyC::KyFile::m_strAppTempPath = (folder / "Temp/").string();
    KyC::KyFile::m_strAppCachePath = (folder / "Cache/").string();
  }
  PrivateCaches(const PrivateCaches&) = delete;
  PrivateCaches& operator=(const PrivateCaches&) = delete;
  ~PrivateCaches() {
    KyC::KyFile::m_strAppTempPath = temp_;
    KyC::KyFile::m_strAppCachePath = cache_;
  }

 private:
  const KyC::KyString temp_ = KyC::KyFile::m_strAppTempPath;
  const KyC::KyString cache_ = KyC::KyFile::m_strAppCachePath;
};
