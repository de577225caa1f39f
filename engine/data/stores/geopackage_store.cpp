#include "engine/data/store.h"
#include "platform/system.h"

namespace KyC {

std::unique_ptr<KyDataStore> OpenGeoPackageStore(const std::string& path, bool /*create*/) {
  Platform::Report("GeoPackages cannot be read yet: " + path);
  return nullptr;
}

}  // namespace KyC
