/*
 * Finds the library that holds this code and its folder, and sends reports to both the debugger
 * and standard error; missing files are not fetched here.
 */
#include "platform/system.h"

#include <filesystem>
#include <iostream>

#include "platform/windows/module.h"
#include "platform/windows/text.h"

namespace Platform {

HMODULE ThisModule() {
  HMODULE module = nullptr;
  // The function's own address identifies the module, and with the count unchanged no FreeLibrary
  // is owed.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(ThisModule(), path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer's means that the path was cut, so the buffer doubles, from 260
    // to 520 and on. Failure gives 0 and so an empty path.
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

void Report(std::string_view reason) {
  const std::string line = "Orvane: " + std::string(reason) + "\n";
  OutputDebugStringW(Wide(line).c_str());
  std::cerr << line;
}

std::string GetModuleFolder() {
  return Utf8(std::filesystem::path(ModulePath()).parent_path().generic_wstring());
}

bool FetchMissingFile(const std::string&, std::string&) { return false; }

void KeepFile(const std::string&) {}

}  // namespace Platform
