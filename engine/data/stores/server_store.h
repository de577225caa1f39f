#pragma once

#include "engine/data/store.h"
#include "platform/database.h"

namespace KyC {

// A store over a connection that is made already; `name` says where it leads, without the password.
std::unique_ptr<KyDataStore> OpenServerStore(std::unique_ptr<Platform::Database> database,
                                             const std::string& name, bool create);

}  // namespace KyC
