#include "framework/browser_host.h"

#include <utility>

namespace FB {

// Dropping an attribute can destroy an object, which then comes back to forget its own. So values always
// leave the table before they are destroyed.

void BrowserHost::freeRetainedObjects() { const auto dropped = std::exchange(attributes_, {}); }

variant BrowserHost::GetAttribute(JSAPIAuto& object, const std::string& name) {
  const auto owned = attributes_.find(&object);
  if (owned == attributes_.end()) return {};
  const auto found = owned->second.find(name);
  return found == owned->second.end() ? variant() : found->second;
}

void BrowserHost::SetAttribute(JSAPIAuto& object, const std::string& name, const variant& value) {
  const variant dropped = std::exchange(attributes_[&object][name], value);
}

void BrowserHost::ForgetAttributes(const JSAPIAuto& object) {
  const auto dropped = attributes_.extract(&object);
}

std::optional<std::string> BrowserHost::ReadBytes(const JSObject&) { return std::nullopt; }

}  // namespace FB
