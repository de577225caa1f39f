/*
 * Fails every attempt to connect with a fixed reason, whatever the login.
 */
#include "platform/database.h"

namespace Platform {

std::unique_ptr<Database> ConnectDatabase(const DatabaseLogin&, std::string& error) {
  error = "the browser reaches no database server";
  return nullptr;
}

}  // namespace Platform
