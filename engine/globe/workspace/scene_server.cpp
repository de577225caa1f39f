/*
 * Connects the scene to a scene server: it checks the address, makes the login header, reads the
 * server's /scene.json and puts the content in place of what the scene had. AddressOf and LoginOf
 * throw on bad input before a request goes out, and ConnectServer turns a KyWorkSpaceRefusal into
 * a report and false. The events fire after the content has moved in, so their handlers find it in
 * the scene.
 */
#include "engine/globe/workspace/scene_server.h"

#include <algorithm>
#include <cctype>

#include "engine/globe/scene.h"
#include "engine/globe/workspace/workspace_file.h"
#include "platform/system.h"

namespace KyC {
namespace {

struct ServerAddress {
  std::string root;  // scheme://host[:port]
  bool secure = false;
  bool loopback = false;
};

bool IsHostName(const std::string& host) {
  return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-';
  });
}

// An address in brackets, as URLs write IPv6.
bool IsBracketedAddress(const std::string& host) {
  return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
         std::all_of(host.begin() + 1, host.end() - 1,
                     [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
}

bool IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  for (const char c : host) dots += c == '.';
  return dots == 3 && host.find("..") == std::string::npos && host.back() != '.' &&
         std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; });
}

// The host may carry http:// or https://; without, it is http.
ServerAddress AddressOf(const std::string& given, unsigned short port) {
  std::string scheme = "http";
  std::string host = given;
  if (const size_t colon = given.find("://"); colon != std::string::npos) {
    scheme = ToLowerAscii(given.substr(0, colon));
    host = given.substr(colon + 3);
  }
  if (scheme != "http" && scheme != "https") throw KyWorkSpaceRefusal{"a scene server speaks http or https"};
  // Drops one trailing slash. A path after the host leaves a '/' inside, which neither check below
  // accepts.
  if (host.ends_with('/')) host.pop_back();
  host = ToLowerAscii(host);
  // Gives a bare IPv6 address its brackets, so "::1" becomes "[::1]". A port belongs in `port`:
  // "host:80" turns into "[host:80]" and is refused below. The search for a colon comes first,
  // which keeps front() from an empty host.
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  if (!IsHostName(host) && !IsBracketedAddress(host)) throw KyWorkSpaceRefusal{"it is not a host name"};
  ServerAddress address;
  address.root = scheme + "://" + host + (port ? ":" + std::to_string(port) : "");
  address.secure = scheme == "https";
  address.loopback = IsLoopback(host);
  return address;
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (size_t j = 0; j < 3; ++j)
      group = group << 8 | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0);
    // A group of `count` bytes fills count + 1 digits, and '=' pads the rest. For "M" the count is
    // 1 and the group 0x4D0000, whose first digits are 19 and 16: "TQ==".
    for (size_t j = 0; j < 4; ++j) text += j <= count ? kDigits[group >> (18 - 6 * j) & 63] : '=';
  }
  return text;
}

// The Authorization header's value, or empty for no login.
std::string LoginOf(const KyString& user, const KyString& password) {
  if (user.IsEmpty() && password.IsEmpty()) return "";
  // Basic authentication splits the pair at the first colon, so one in the name would move the
  // split. The password may hold colons.
  if (user.Bytes().find(':') != std::string::npos) throw KyWorkSpaceRefusal{"a user name holds no colon"};
  return "Basic " + Base64(user.Bytes() + ":" + password.Bytes());
}

}  // namespace

bool Ky3DScene::ConnectServer(const KyString& host, unsigned short port, const KyString& user,
                              const KyString& password) {
  try {
    const ServerAddress address = AddressOf(host.Bytes(), port);
    const std::string login = LoginOf(user, password);
    // Base64 hides nothing from whoever sees the request, so this has to be settled before
    // origin.Read sends the login.
    if (!login.empty() && !address.secure && !address.loopback)
      throw KyWorkSpaceRefusal{"a login goes only over https, or to this machine"};
    const KyWorkSpaceOrigin origin =
        KyWorkSpaceOrigin::Server(address.root, login, KySceneServer::timeoutSeconds);
    KyWorkSpaceContent content =
        ReadWorkSpace(origin.Read(address.root + "/scene.json"), origin, dataManager_);

    // Taken before MoveInto hands the content's lists to the scene, so that the events can still
    // name what was added.
    std::vector<KyHandle<KyLayer>> layers;
    for (const auto& layer : content.layers) layers.emplace_back(layer.get());
    std::vector<KyHandle<KyTerrain>> terrains;
    for (const auto& terrain : content.terrains) terrains.emplace_back(terrain.get());
    content.MoveInto(*this);
    const KyRenderArgs::NetEvents& events = args_.GetNetEvents();
    for (const KyHandle<KyLayer>& layer : layers) events.layerAdded(layer.Get());
    for (const KyHandle<KyTerrain>& terrain : terrains) events.terrainAdded(terrain.Get());
    events.sceneAdded();
    return true;
  } catch (const KyWorkSpaceRefusal& refusal) {
    Platform::Report("cannot open the scene of the server " + host.Bytes() + ": " + refusal.reason);
    return false;
  }
}

}  // namespace KyC
