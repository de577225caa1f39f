#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/network/network_builder.h"

namespace KyC {

// What a store keeps of a network beside its two tables: their names and how it was made. Stores keep it as
// the JSON text that these give; other tools see two ordinary tables.
struct KyNetworkRecord {
  std::string nodes;
  std::string edges;
  KyNetworkSettings settings;

  // The names of the tables of a network of that name.
  static KyNetworkRecord For(const std::string& name, const KyNetworkSettings& settings);
};

std::string WriteNetworkRecord(const KyNetworkRecord& record);
// Nothing, with the reason reported, for a text that is no such record.
std::optional<KyNetworkRecord> ReadNetworkRecord(std::string_view text);

}  // namespace KyC
