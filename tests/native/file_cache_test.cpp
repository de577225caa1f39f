#include "engine/common/file_cache.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace KyC {
namespace {

namespace fs = std::filesystem;

// A page may name any number of files that it cannot use: what they leave in the cache must not outgrow its
// bound. A file that is dropped is read again when it is named again.
TEST(FileCache, DropsWhatItCouldNotUseOnceItHoldsTooMany) {
  const fs::path folder = fs::temp_directory_path() / ("orvane_file_cache_" + std::to_string(getpid()));
  fs::create_directories(folder);
  int decoded = 0;
  KyFileCache<int> cache([&](const std::string&, const KyString&) {
    ++decoded;
    return std::shared_ptr<int>();
  });
  const auto pathOf = [&](int i) { return (folder / std::to_string(i)).string(); };
  constexpr int kFiles = 300;  // more than the cache keeps
  for (int i = 0; i < kFiles; ++i) {
    std::ofstream(pathOf(i)) << "not of use";
    EXPECT_EQ(cache.Get(pathOf(i)), nullptr);
  }

  cache.Expire();
  cache.Get(pathOf(0));
  fs::remove_all(folder);
  EXPECT_EQ(decoded, kFiles + 1);
}

}  // namespace
}  // namespace KyC
