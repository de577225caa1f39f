#include "platform/system.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <iostream>

namespace Platform {

void Report(std::string_view reason) { std::cerr << "Orvane: " << reason << '\n'; }

// The program's own folder, or that of the library that holds this code, which the program loaded.
std::string GetModuleFolder() {
  Dl_info found{};
  link_map* library = nullptr;
  const bool inLibrary = dladdr1(reinterpret_cast<void*>(&GetModuleFolder), &found,
                                 reinterpret_cast<void**>(&library), RTLD_DL_LINKMAP) &&
                         library && library->l_name && library->l_name[0];
  const std::filesystem::path file =
      inLibrary ? std::filesystem::path(library->l_name) : std::filesystem::read_symlink("/proc/self/exe");
  return std::filesystem::weakly_canonical(file).parent_path();
}

bool FetchMissingFile(const std::string&, std::string&) { return false; }

void KeepFile(const std::string&) {}

}  // namespace Platform
