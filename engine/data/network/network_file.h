#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/store.h"

// A network in one GeoJSON file: the features of both its tables, each marked with its role ("node" or
// "edge") in our own member, and in the collection's own member the network's name, its record and each
// table's columns. Other programs see one collection of points and lines.
namespace KyC::NetworkFile {

// The network that the text holds, if it is such a file.
std::optional<KyStoredDataset> Find(std::string_view text);
// One table's features alone, as a GeoJSON file of that table alone would hold them; nothing, with the
// reason reported, if the text holds no such table.
std::optional<std::string> TableText(std::string_view text, const std::string& table);
// The file of a network, from the GeoJSON text of each of its tables, nodes first.
std::string Combine(const KySaveSet& changes, const std::vector<std::string>& tableTexts);

}  // namespace KyC::NetworkFile
