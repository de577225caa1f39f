#include "platform/system.h"

#include <filesystem>
#include <iostream>

namespace Platform {

void Report(std::string_view reason) { std::cerr << "Orvane: " << reason << '\n'; }

std::string GetModuleFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

bool FetchMissingFile(const std::string&, std::string&) { return false; }

void KeepFile(const std::string&) {}

}  // namespace Platform
