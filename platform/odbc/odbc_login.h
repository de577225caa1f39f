#pragma once

#include <optional>
#include <string>

#include "platform/database.h"

namespace Platform {

// The string that the driver manager connects with. Each value is braced, with a closing brace doubled, so
// that no value can add a key of its own. Nothing for a value that holds a NUL.
std::optional<std::string> MakeConnectionString(const DatabaseLogin& login);

// The text without the secret, neither as it is nor as the connection string spells it: drivers echo that.
std::string ScrubSecret(std::string text, const std::string& secret);

}  // namespace Platform
