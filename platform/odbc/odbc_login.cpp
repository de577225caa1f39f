#include "platform/odbc/odbc_login.h"

#include <algorithm>

namespace Platform {
namespace {

// Braces let a value hold what would end it or start another key. Some drivers take braces only where they
// are needed, so a plain value stays plain.
bool NeedsBraces(const std::string& value) {
  return value.find_first_of(";{}=") != std::string::npos || value.front() == ' ' || value.back() == ' ';
}

std::string Braced(const std::string& value) {
  std::string braced = "{";
  for (const char c : value) {
    braced += c;
    if (c == '}') braced += '}';
  }
  return braced + "}";
}

void Replace(std::string& text, const std::string& secret) {
  if (secret.empty()) return;
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
    text.replace(at, secret.size(), "***");
  }
}

}  // namespace

std::optional<std::string> MakeConnectionString(const DatabaseLogin& login) {
  std::string host = login.server;
  std::string port;
  // host:port, where the port is all digits; other forms go to the driver as they are.
  if (const size_t colon = host.rfind(':'); colon != std::string::npos && colon + 1 < host.size() &&
                                            std::all_of(host.begin() + colon + 1, host.end(), ::isdigit)) {
    port = host.substr(colon + 1);
    host.resize(colon);
  }
  const std::pair<const char*, const std::string&> parts[] = {
      {"Driver", login.driver},     {"Server", host},    {"Port", port},
      {"Database", login.database}, {"Uid", login.user}, {"Pwd", login.password},
  };
  std::string text;
  for (const auto& [key, value] : parts) {
    if (value.find('\0') != std::string::npos) return std::nullopt;
    if (!value.empty()) text += std::string(key) + "=" + (NeedsBraces(value) ? Braced(value) : value) + ";";
  }
  return text;
}

std::string ScrubSecret(std::string text, const std::string& secret) {
  Replace(text, Braced(secret));
  Replace(text, secret);
  return text;
}

}  // namespace Platform
