#include "engine/common/file.h"
#include "plugin/scene/globe.h"

namespace {

using KyC::KyFile;

// These act on what every scene of the process shares, with or without a window.
bool GetNetCacheUsing(KyAGlobeAPI&) { return KyFile::m_bNetCacheUsing; }
void SetNetCacheUsing(KyAGlobeAPI&, bool inUse) { KyFile::m_bNetCacheUsing = inUse; }
// Whatever needs the two folders makes them again.
void ClearNetCache(KyAGlobeAPI&) {
  KyFile::RecurseDelete(KyFile::m_strAppTempPath);
  KyFile::RecurseDelete(KyFile::m_strAppCachePath);
}

}  // namespace

void KyAGlobeAPI::DeclareCaches(Names& names) {
  names.Method("GetNetCacheUsing", &GetNetCacheUsing)
      .Method("SetNetCacheUsing", &SetNetCacheUsing)
      .Method("ClearNetCache", &ClearNetCache);
}
