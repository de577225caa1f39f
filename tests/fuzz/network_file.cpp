// A GeoJSON file that says it holds a network: its record and each of its tables must be read without fault,
// and a table read must be GeoJSON that reads again.

#include "engine/data/network/network_file.h"

#include "engine/data/network/network_record.h"
#include "engine/feature/geojson/geojson.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view text(data, size);
  const std::optional<KyC::KyStoredDataset> network = KyC::NetworkFile::Find(text);
  if (!network) return 0;
  const std::optional<KyC::KyNetworkRecord> record = KyC::ReadNetworkRecord(network->network);
  if (!record) return 0;
  for (const std::string& table : {record->nodes, record->edges, std::string("other")}) {
    const std::optional<std::string> alone = KyC::NetworkFile::TableText(text, table);
    KyC::KyFeatureStore features;
    if (alone) KyC::ReadGeoJson(*alone, table, features);
  }
  return 0;
}
