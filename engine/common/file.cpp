/*
 * Reads, writes and deletes files whose UTF-8 paths all pass through PathOfUtf8. Read and
 * ReadLocal share ReadHere, but only Read goes on to ask the platform for the file and reports a
 * failure. Write fills a draft and renames it over the target, and both it and Delete call
 * KeepFile once they succeed.
 */
#include "engine/common/file.h"

#include <fstream>

#include "platform/system.h"

namespace KyC {
namespace {

namespace fs = std::filesystem;

// What `spell` answers, as UTF-8 in a std::string; or "" where the name has no UTF-8 spelling.
template <class Spell>
std::string Spelt(Spell spell) {
  // The conversion comes in as a callable so that it runs inside this try.
  try {
    const std::u8string text = spell();
    return {text.begin(), text.end()};
  } catch (const fs::filesystem_error&) {
    return {};
  }
}

bool ReadHere(const KyString& path, std::string& bytes) {
  const fs::path file = PathOfUtf8(path.Bytes());
  std::error_code error;
  // This also turns away folders, and devices that never end.
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > bytes.max_size()) return false;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return false;
  bytes.resize(static_cast<size_t>(size));
  // A file that shrank since its size was taken reads short and answers false, while an empty one
  // succeeds with zero bytes.
  return static_cast<bool>(stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

bool WriteInPlace(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so that a full disk shows in fail() instead of being
  // lost in the destructor.
  stream.close();
  return !stream.fail();
}

}  // namespace

fs::path PathOfUtf8(std::string_view utf8) {
  try {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
  } catch (const fs::filesystem_error&) {
    return {};
  }
}

std::string Utf8OfPath(const fs::path& path) {
  return Spelt([&] { return path.u8string(); });
}

std::string GenericUtf8OfPath(const fs::path& path) {
  return Spelt([&] { return path.generic_u8string(); });
}

std::string StemOfUtf8(std::string_view utf8) { return Utf8OfPath(PathOfUtf8(utf8).stem()); }

std::string ExtensionOfUtf8(std::string_view utf8) { return Utf8OfPath(PathOfUtf8(utf8).extension()); }

std::optional<std::string> KyFile::ReadLocal(const KyString& path) {
  std::string bytes;
  if (ReadHere(path, bytes)) return bytes;
  return std::nullopt;
}

KyString KyFile::GetModulePath(const KyString& /*library*/) { return Platform::GetModuleFolder(); }

bool KyFile::MkDir(const KyString& path) {
  std::error_code error;
  fs::create_directories(PathOfUtf8(path.Bytes()) / ".", error);
  if (error) Platform::Report("cannot make the folder " + path.Bytes() + ": " + error.message());
  return !error;
}

std::uint64_t KyFile::GetVersion(const KyString& path) {
  std::error_code error;
  const fs::path file = PathOfUtf8(path.Bytes());
  const std::uint64_t size = fs::file_size(file, error);
  if (error) return 0;
  const auto written = fs::last_write_time(file, error).time_since_epoch().count();
  // The shift binds first: a size of 3 flips bits 32 and 33 of the write time. Two writes within
  // one clock tick thus still differ if their sizes, below 4 GiB, do.
  return static_cast<std::uint64_t>(written) ^ size << 32;
}

std::optional<std::string> KyFile::Read(const KyString& path) {
  std::string bytes;
  if (ReadHere(path, bytes) || Platform::FetchMissingFile(path.Bytes(), bytes)) return bytes;
  Platform::Report("cannot read " + path.Bytes());
  return std::nullopt;
}

bool KyFile::Delete(const KyString& path) {
  std::error_code error;
  fs::remove(PathOfUtf8(path.Bytes()), error);
  // A missing file sets no error, so this call is made for it too.
  if (!error) Platform::KeepFile(path.Bytes());
  return !error;
}

void KyFile::RecurseDelete(const KyString& path) {
  if (path.IsEmpty()) return;
  std::error_code error;
  fs::remove_all(PathOfUtf8(path.Bytes()), error);
  if (error) Platform::Report("cannot delete all of " + path.Bytes() + ": " + error.message());
}

bool KyFile::Write(const KyString& path, std::string_view bytes) {
  const fs::path file = PathOfUtf8(path.Bytes());
  // In the target's own folder, so that the rename need not cross to another volume.
  const fs::path draft = PathOfUtf8(path.Bytes() + ".part");
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (WriteInPlace(draft, bytes)) {
    fs::rename(draft, file, error);
    if (!error) {
      Platform::KeepFile(path.Bytes());
      return true;
    }
  }
  // Reached when either the draft or the rename failed; removing a draft that was never made does
  // no harm.
  fs::remove(draft, error);
  Platform::Report("cannot write " + path.Bytes());
  return false;
}

}  // namespace KyC
