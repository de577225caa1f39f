#include "engine/common/file.h"
#include "plugin/scene/globe.h"

namespace {

using KyC::KyFile;
using Window = KyC::KyGlobe3DWindow;

// Both folders that every scene shares. Whatever needs them makes them again.
void ClearNetCache(Window&) {
  KyFile::RecurseDelete(KyFile::m_strAppTempPath);
  KyFile::RecurseDelete(KyFile::m_strAppCachePath);
}

}  // namespace

void KyAGlobeAPI::DeclareCaches(Names& names) {
  names.Method("GetNetCacheUsing", [](Window&) { return KyFile::m_bNetCacheUsing; })
      .Method("SetNetCacheUsing", [](Window&, bool inUse) { KyFile::m_bNetCacheUsing = inUse; })
      .Method("ClearNetCache", &ClearNetCache);
}
