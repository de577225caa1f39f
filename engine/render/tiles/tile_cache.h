#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The network cache of tiles: one folder under the cache folder, which every scene of the process shares.
// It holds at most kMaxBytes, and the tiles kept longest ago go first. Each address has a name of its own,
// made of nothing that the address chose.
namespace KyC::KyTileCache {

inline constexpr std::uintmax_t kMaxBytes = 64 << 20;

// Nothing while the cache is not in use, or for an address that it does not hold.
std::optional<std::string> Read(const std::string& address);
void Keep(const std::string& address, const std::string& bytes);

}  // namespace KyC::KyTileCache
