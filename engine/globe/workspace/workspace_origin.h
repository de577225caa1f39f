#pragma once

#include <string>

namespace KyC {

// Ends the reading of a workspace, with the reason.
struct KyWorkSpaceRefusal {
  std::string reason;
};

// Where a workspace came from, which the paths in it are taken against. Reading what they name throws a
// KyWorkSpaceRefusal for what cannot be had.
class KyWorkSpaceOrigin {
 public:
  // A folder, or "" for the current one. Its paths name files, or whatever else the system reaches by path.
  static KyWorkSpaceOrigin Folder(std::string folder);
  // A server, as scheme://host[:port]. Its paths stay on it, and the login goes with each request there.
  static KyWorkSpaceOrigin Server(std::string root, std::string authorization, double timeoutSeconds);

  bool IsServer() const { return server_; }
  // What a path of the file names: a path here, or a URL on the server. A server's workspace may name only
  // paths below its root.
  std::string Resolve(const std::string& path) const;
  // The bytes at what Resolve answered.
  std::string Read(const std::string& resolved) const;
  // Where a tile definition of the workspace takes its tiles from: on a server, a URL, or a path on it.
  std::string ConfineTileAddress(const std::string& address) const;

 private:
  std::string base_;
  bool server_ = false;
  std::string authorization_;
  double timeoutSeconds_ = 0;
};

// How a workspace in `folder` names the file at `path`: relative to the folder, with '/'. A URL stays whole.
std::string RelativePath(const std::string& path, const std::string& folder);

// Whether the text starts with a scheme such as http://.
bool IsUrl(const std::string& path);

}  // namespace KyC
