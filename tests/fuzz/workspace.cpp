// Reads workspaces, as a file in an empty folder and as a server's answer. Whatever is refused is refused
// whole; what is read is built.

#include <unistd.h>

#include <filesystem>

#include "engine/globe/workspace/workspace_file.h"

namespace {

namespace fs = std::filesystem;

void Read(std::string_view text, const KyC::KyWorkSpaceOrigin& origin) {
  KyC::KyDataManager data;
  try {
    KyC::ReadWorkSpace(text, origin, data);
  } catch (const KyC::KyWorkSpaceRefusal&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("orvane_fuzz_workspace_" + std::to_string(getpid()));
    fs::create_directories(made);
    return made;
  }();
  Read({data, size}, KyC::KyWorkSpaceOrigin::Folder(folder.string()));
  // Nothing listens there, so every path that passes goes no further.
  Read({data, size}, KyC::KyWorkSpaceOrigin::Server("http://127.0.0.1:1", "", 1));
  return 0;
}
