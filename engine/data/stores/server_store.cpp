#include "engine/data/store.h"
#include "platform/system.h"

namespace KyC {

std::unique_ptr<KyDataStore> OpenServerStore(const KyServerLogin& login, bool /*create*/) {
  Platform::Report("database servers cannot be reached yet: " + login.server);
  return nullptr;
}

}  // namespace KyC
