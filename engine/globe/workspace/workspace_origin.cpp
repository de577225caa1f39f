/*
 * Resolves and reads what a workspace names, against a folder or a server. For a folder, Resolve
 * joins and tidies the path and Read loads the file. For a server, Resolve passes the path through
 * OnServer, which keeps it below the root, and Read fetches the URL with the login. Read takes its
 * argument as it comes, so a path out of a workspace has to go through Resolve first. RelativePath
 * goes the other way, for saving.
 */
#include "engine/globe/workspace/workspace_origin.h"

#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/common/file.h"
#include "platform/network.h"

namespace KyC {
namespace {

namespace fs = std::filesystem;

// What a path on a server may hold, besides letters and digits; braces for the places of tile templates.
constexpr std::string_view kPathMarks = "-._~!$&'()*+,;=@%/{}";

bool IsPathCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || kPathMarks.find(c) != std::string_view::npos;
}

// A segment that a server would read as "..", escaped or not.
bool ClimbsUp(std::string segment) {
  for (const std::string_view escaped : {"%2e", "%2E"}) {
    // Each replacement shortens the segment, so the search ends. "%2e%2E" becomes ".." and climbs;
    // "a%2e" becomes "a." and does not.
    for (size_t at = segment.find(escaped); at != std::string::npos; at = segment.find(escaped))
      segment.replace(at, escaped.size(), ".");
  }
  return segment == "..";
}

// An escaped '/' or '\\', which a server may take for one and so climb by a segment that looks harmless here.
bool HidesSeparator(const std::string& path) {
  for (size_t at = path.find('%'); at != std::string::npos; at = path.find('%', at + 1)) {
    // With a '%' at the very end, at + 1 equals the size, for which substr gives an empty text and
    // does not throw.
    const std::string code = path.substr(at + 1, 2);
    if (code == "2f" || code == "2F" || code == "5c" || code == "5C") return true;
  }
  return false;
}

// Checks the path and works out its dots, so that the answer can be appended to a root without a
// trailing slash. "a/./b//../c" keeps a and b, drops b at the "..", and gives "/a/c". "a/../../b"
// is refused at the second "..", where nothing is left to drop.
std::string OnServer(const std::string& path) {
  const bool usable =
      !path.empty() && path.front() != '/' && path.find(':') == std::string::npos && !HidesSeparator(path);
  for (const char c : path) {
    if (!usable || !IsPathCharacter(c))
      throw KyWorkSpaceRefusal{"it names " + path + ", which is not on the server"};
  }
  std::vector<std::string> kept;
  size_t start = 0;
  // `end` is at most the size, so the last round sets `start` to one past it and the loop ends. A
  // trailing '/' only adds an empty segment, which is skipped.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    if (ClimbsUp(segment)) {
      if (kept.empty()) throw KyWorkSpaceRefusal{"it names " + path + ", which climbs out of the server"};
      kept.pop_back();
    } else if (!segment.empty() && segment != ".") {
      kept.push_back(segment);
    }
    start = end + 1;
  }
  std::string joined;
  for (const std::string& segment : kept) joined += "/" + segment;
  return joined;
}

}  // namespace

bool IsUrl(const std::string& path) {
  const size_t colon = path.find("://");
  return colon != std::string::npos && colon > 0 &&
         std::all_of(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(colon),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

KyWorkSpaceOrigin KyWorkSpaceOrigin::Folder(std::string folder) {
  KyWorkSpaceOrigin origin;
  origin.base_ = std::move(folder);
  return origin;
}

KyWorkSpaceOrigin KyWorkSpaceOrigin::Server(std::string root, std::string authorization,
                                            double timeoutSeconds) {
  KyWorkSpaceOrigin origin;
  origin.base_ = std::move(root);
  origin.server_ = true;
  origin.authorization_ = std::move(authorization);
  origin.timeoutSeconds_ = timeoutSeconds;
  return origin;
}

std::string KyWorkSpaceOrigin::Resolve(const std::string& path) const {
  if (server_) return base_ + OnServer(path);
  if (IsUrl(path) || PathOfUtf8(path).is_absolute() || base_.empty()) return path;
  // Tidies the text alone, without a look at the disk: in the folder "maps", "../data/a.json"
  // becomes "data/a.json".
  return GenericUtf8OfPath((PathOfUtf8(base_) / PathOfUtf8(path)).lexically_normal());
}

std::string KyWorkSpaceOrigin::Read(const std::string& resolved) const {
  if (!server_) {
    std::optional<std::string> bytes = KyFile::Read(resolved);
    if (!bytes) throw KyWorkSpaceRefusal{"cannot read " + resolved};
    return std::move(*bytes);
  }
  Platform::FetchNowAnswer answer = Platform::FetchNow({resolved, authorization_, timeoutSeconds_});
  if (answer.status == 401 || answer.status == 403) throw KyWorkSpaceRefusal{"the server refused the login"};
  // Status 0 stands for no whole answer. It has to be tested before the range below, which would
  // otherwise report it as an answer of the server.
  if (answer.status == 0)
    throw KyWorkSpaceRefusal{"no whole answer came from " + resolved + " within the time and size allowed"};
  if (answer.status < 200 || answer.status >= 300)
    throw KyWorkSpaceRefusal{"the server answered " + std::to_string(answer.status) + " for " + resolved};
  return std::move(answer.bytes);
}

std::string KyWorkSpaceOrigin::ConfineTileAddress(const std::string& address) const {
  const bool web = address.starts_with("http://") || address.starts_with("https://");
  return server_ && !web ? Resolve(address) : address;
}

std::string RelativePath(const std::string& path, const std::string& folder) {
  std::error_code error;
  const fs::path whole = fs::absolute(PathOfUtf8(path), error).lexically_normal();
  const fs::path base = fs::absolute(PathOfUtf8(folder), error).lexically_normal();
  // Without a current folder, a relative path stays as it is.
  if (IsUrl(path) || error) return path;
  const fs::path relative = whole.lexically_relative(base);
  // From the folder /a/maps, /a/data/x.json becomes "../data/x.json". The relative path is empty
  // where no way leads from one to the other, as between two Windows drives, and the absolute path
  // is written then.
  return GenericUtf8OfPath(relative.empty() ? whole : relative);
}

}  // namespace KyC
