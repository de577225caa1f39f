/*
 * Passes text and paths to the page as a pointer and a length, so none has to end in a NUL.
 */
#include "platform/system.h"

#include "platform/web/page_link.h"

// Supplied by page/system.js.
PAGE_IMPORT("system", "report") void PageReport(const char* text, size_t length);
PAGE_IMPORT("system", "fetch") int PageFetch(const char* url, size_t length);
PAGE_IMPORT("system", "takeFetched") void PageTakeFetched(char* bytes);
PAGE_IMPORT("system", "keepFile") void PageKeepFile(const char* path, size_t length);

namespace Platform {

void Report(std::string_view reason) { PageReport(reason.data(), reason.size()); }

std::string GetModuleFolder() { return "/orvane"; }

bool FetchMissingFile(const std::string& path, std::string& bytes) {
  const int size = PageFetch(path.data(), path.size());
  if (size < 0) return false;
  // PageTakeFetched is told no size, so the buffer must have its full length first. A size of 0
  // still counts as found.
  bytes.resize(size);
  PageTakeFetched(bytes.data());
  return true;
}

void KeepFile(const std::string& path) { PageKeepFile(path.data(), path.size()); }

}  // namespace Platform
