#include "engine/common/file.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/system.h"

namespace KyC {
namespace {

namespace fs = std::filesystem;

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

bool ReadHere(const KyString& path, std::string& bytes) {
  std::error_code error;
  // This also turns away folders, and devices that never end.
  const std::uintmax_t size = fs::file_size(path.Bytes(), error);
  const File file(error || size > bytes.max_size() ? nullptr : std::fopen(path.Cstr(), "rb"));
  if (!file) return false;
  bytes.resize(static_cast<size_t>(size));
  return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

bool WriteInPlace(const KyString& path, std::string_view bytes) {
  File file(std::fopen(path.Cstr(), "wb"));
  return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
         std::fclose(file.release()) == 0;
}

}  // namespace

std::optional<std::string> KyFile::ReadLocal(const KyString& path) {
  std::string bytes;
  if (ReadHere(path, bytes)) return bytes;
  return std::nullopt;
}

KyString KyFile::GetModulePath(const KyString& /*library*/) { return Platform::GetModuleFolder(); }

bool KyFile::MkDir(const KyString& path) {
  std::error_code error;
  fs::create_directories(fs::path(path.Bytes()) / ".", error);
  if (error) Platform::Report("cannot make the folder " + path.Bytes() + ": " + error.message());
  return !error;
}

std::uint64_t KyFile::GetVersion(const KyString& path) {
  std::error_code error;
  const std::uint64_t size = fs::file_size(path.Bytes(), error);
  if (error) return 0;
  const auto written = fs::last_write_time(path.Bytes(), error).time_since_epoch().count();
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
  fs::remove(path.Bytes(), error);
  if (!error) Platform::KeepFile(path.Bytes());
  return !error;
}

void KyFile::RecurseDelete(const KyString& path) {
  if (path.IsEmpty()) return;
  std::error_code error;
  fs::remove_all(path.Bytes(), error);
  if (error) Platform::Report("cannot delete all of " + path.Bytes() + ": " + error.message());
}

bool KyFile::Write(const KyString& path, std::string_view bytes) {
  const KyString draft = path + ".part";
  std::error_code error;
  fs::create_directories(fs::path(path.Bytes()).parent_path(), error);
  if (WriteInPlace(draft, bytes)) {
    fs::rename(draft.Bytes(), path.Bytes(), error);
    if (!error) {
      Platform::KeepFile(path.Bytes());
      return true;
    }
  }
  fs::remove(draft.Bytes(), error);
  Platform::Report("cannot write " + path.Bytes());
  return false;
}

}  // namespace KyC
