/*
 * Packs a folder's files into one file and reads such a pack back into a map that is searched by
 * stem. AppendField and TakeField are the two halves of one field layout and must change together.
 * Loading parses into a map of its own, which replaces the held entries only once the whole pack
 * has been read, so a failed load leaves the earlier entries in place.
 */
#include "engine/common/raw_data_resource.h"

#include <filesystem>
#include <set>

#include "engine/common/file.h"
#include "platform/system.h"

namespace KyC {
namespace {

constexpr std::string_view kSignature = "KyRRS1\r\n";
constexpr size_t kLengthBytes = 4;

void AppendField(std::string& pack, std::string_view content) {
  // A length of 300 is written as the bytes 44, 1, 0, 0.
  for (size_t i = 0; i < kLengthBytes; ++i) pack += static_cast<char>(content.size() >> 8 * i);
  pack += content;
}

// Moves `rest` past the field it takes, or leaves it alone if the field is cut short. The content
// is a view into the pack's own bytes.
std::optional<std::string_view> TakeField(std::string_view& rest) {
  if (rest.size() < kLengthBytes) return std::nullopt;
  size_t length = 0;
  // Without the unsigned cast, a byte above 127 could be sign-extended and set all the higher
  // bits.
  for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{static_cast<unsigned char>(rest[i])} << 8 * i;
  if (length > rest.size() - kLengthBytes) return std::nullopt;
  const std::string_view content = rest.substr(kLengthBytes, length);
  rest.remove_prefix(kLengthBytes + length);
  return content;
}

}  // namespace

bool KyRawDataResource::BuilderResource(const KyString& outputFile, const KyString& sourceFolder) {
  std::error_code error;
  std::set<std::string> names;  // sorted, so that the same files always give the same pack
  for (const auto& entry : std::filesystem::directory_iterator(PathOfUtf8(sourceFolder.Bytes()), error)) {
    if (entry.is_regular_file()) names.insert(Utf8OfPath(entry.path().filename()));
  }
  if (error) {
    Platform::Report("cannot list " + sourceFolder.Bytes());
    return false;
  }

  std::string pack(kSignature);
  for (const std::string& name : names) {
    const std::optional<std::string> bytes = KyFile::Read(sourceFolder + "/" + name);
    if (!bytes) return false;
    AppendField(pack, name);
    AppendField(pack, *bytes);
  }
  return KyFile::Write(outputFile, pack);
}

bool KyRawDataResource::LoadResource(const KyString& path) {
  const std::optional<std::string> pack = KyFile::Read(path);
  if (!pack) return false;
  if (LoadResourceBytes(*pack)) return true;
  Platform::Report(path.Bytes() + " is not a whole resource pack");
  return false;
}

bool KyRawDataResource::LoadResourceBytes(std::string_view pack) {
  if (!pack.starts_with(kSignature)) return false;
  pack.remove_prefix(kSignature.size());

  KyMap<KyString, KyRawDataPtr> entries;
  while (!pack.empty()) {
    const std::optional<std::string_view> name = TakeField(pack);
    const std::optional<std::string_view> bytes = TakeField(pack);
    if (!name || !bytes) return false;
    // Only the last extension goes, and a name without a dot stays whole. Of two files with the
    // same stem, the later in the pack wins.
    const KyString stem(name->substr(0, name->rfind('.')));
    entries.SetAt(stem, std::make_shared<KyRawData>(KyRawData{KyString(*name), std::string(*bytes)}));
  }
  entries_ = std::move(entries);
  return true;
}

// Lookup leaves `found` null when the stem is absent.
KyRawDataPtr KyRawDataResource::Find(const KyString& stem) const {
  KyRawDataPtr found;
  entries_.Lookup(stem, found);
  return found;
}

}  // namespace KyC
