#include "framework/npapi/browser.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace FB::Npapi {
namespace {

NPNetscapeFuncs table{};

}  // namespace

const NPNetscapeFuncs& Browser() { return table; }

NPError TakeBrowser(const NPNetscapeFuncs* given) {
  if (!given) return NPERR_INVALID_FUNCTABLE_ERROR;
  if (given->version >> 8 > kNpVersionMajor) return NPERR_INCOMPATIBLE_VERSION_ERROR;
  // Every function that the library calls, which a browser with scripting from another thread has.
  if (given->size < offsetof(NPNetscapeFuncs, pluginthreadasynccall) + sizeof(given->pluginthreadasynccall))
    return NPERR_INVALID_FUNCTABLE_ERROR;
  table = {};
  std::memcpy(&table, given, std::min<size_t>(given->size, sizeof(table)));
  return NPERR_NO_ERROR;
}

std::string NameOf(NPIdentifier name) {
  if (!table.identifierisstring(name)) return {};
  NPUTF8* text = table.utf8fromidentifier(name);
  if (!text) return {};
  std::string copy(text);
  table.memfree(text);
  return copy;
}

NPUTF8* BrowserCopy(std::string_view text) {
  auto* copy = static_cast<NPUTF8*>(table.memalloc(static_cast<uint32_t>(text.size() + 1)));
  if (!copy) throw std::bad_alloc();
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

void CallOnBrowserThread(NPP npp, std::function<void()> work) {
  auto pending = std::make_unique<std::function<void()>>(std::move(work));
  table.pluginthreadasynccall(
      npp,
      [](void* data) {
        const std::unique_ptr<std::function<void()>> arrived(static_cast<std::function<void()>*>(data));
        (*arrived)();
      },
      pending.release());
}

}  // namespace FB::Npapi
