#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Tells the developer why something failed, in one line: on the browser's console or the error stream.
void Report(std::string_view reason);

// The folder that the running code was loaded from, without a closing slash.
std::string GetModuleFolder();

// A path that names no local file may still name something that the system can get: in a browser, a URL
// relative to the page. Answers whether `bytes` was filled.
bool FetchMissingFile(const std::string& path, std::string& bytes);

// Says that the file is complete, or gone. In a browser, one under /files is now stored for later visits as
// it is, or forgotten.
void KeepFile(const std::string& path);

}  // namespace Platform
