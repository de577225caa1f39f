#include "framework/factory_base.h"

#include <algorithm>

namespace FB {
namespace {

// Removes and answers what comes before the first `separator`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace

std::string_view FactoryBase::getPluginDescription(std::string_view mimeType) const {
  for (std::string_view list = identity_.mimeDescriptions; !list.empty();) {
    std::string_view entry = TakeUntil(list, ';');
    const std::string_view type = TakeUntil(entry, ':');
    TakeUntil(entry, ':');
    if (type == mimeType) return entry;
  }
  return {};
}

}  // namespace FB
