/*
 * Turns a network's record into JSON text and back. The writer and the reader share the member
 * names and the rule that null stands for an unlimited tolerance. While reading, a bad table name
 * or tolerance throws a refusal that ends in one report and no record, whereas the other settings
 * fall back quietly.
 */
#include "engine/data/network/network_record.h"

#include "engine/feature/geojson/json.h"
#include "platform/system.h"

namespace KyC {
namespace {

// JSON has no infinity: a vertical tolerance that heights do not limit is written as null.
KyJson Tolerance(double metres) { return std::isfinite(metres) ? KyJson(metres) : KyJson(nullptr); }

// Zero is a valid tolerance; a negative number or a text such as "2" gives nothing, which the
// caller turns into a refusal.
std::optional<double> ToleranceIn(const KyJson& value) {
  if (value.is_null()) return std::numeric_limits<double>::infinity();
  if (value.is_number() && value.get<double>() >= 0) return value.get<double>();
  return std::nullopt;
}

}  // namespace

// A network named mains gets the tables mains_nodes and mains_edges.
KyNetworkRecord KyNetworkRecord::For(const std::string& name, const KyNetworkSettings& settings) {
  return {name + "_nodes", name + "_edges", settings};
}

std::string WriteNetworkRecord(const KyNetworkRecord& record) {
  const KyNetworkSettings& settings = record.settings;
  const KyJson json = {{"nodes", record.nodes},
                       {"edges", record.edges},
                       {"horizontalTolerance", Tolerance(settings.horizontalTolerance)},
                       {"verticalTolerance", Tolerance(settings.verticalTolerance)},
                       {"directionField", settings.directionField},
                       {"costField", settings.costField},
                       {"splitAtTees", settings.splitAtTees},
                       {"copyFields", settings.copyFields}};
  return GeoJson::Dump(json);
}

std::optional<KyNetworkRecord> ReadNetworkRecord(std::string_view text) {
  try {
    size_t spareDepth = 0;
    const KyJson json = GeoJson::Parse(text, spareDepth);
    // Throws for a missing, empty or non-text name, as the tables could not be found without it.
    // The catch below reports the refusal in the same way as one from the parser.
    const auto textOf = [&](const char* name) -> std::string {
      const KyJson& member = GeoJson::Member(json, name);
      if (!member.is_string() || member.get_ref<const std::string&>().empty()) {
        throw GeoJson::Refusal{std::string("its ") + name + " is not a name"};
      }
      return member.get<std::string>();
    };
    KyNetworkRecord record{textOf("nodes"), textOf("edges"), {}};
    KyNetworkSettings& settings = record.settings;
    const std::optional<double> horizontal = ToleranceIn(GeoJson::Member(json, "horizontalTolerance"));
    const std::optional<double> vertical = ToleranceIn(GeoJson::Member(json, "verticalTolerance"));
    if (!horizontal || !vertical) throw GeoJson::Refusal{"a tolerance is not a number of metres"};
    settings.horizontalTolerance = *horizontal;
    settings.verticalTolerance = *vertical;
    // These two may be absent: a member that is no string leaves the default of the settings in
    // place.
    for (auto [name, field] : {std::pair{"directionField", &settings.directionField},
                               std::pair{"costField", &settings.costField}}) {
      const KyJson& member = GeoJson::Member(json, name);
      if (member.is_string()) *field = member.get<std::string>();
    }
    // The comparison is with the JSON value true, so a missing member, the number 1 and the text
    // "true" all read as false.
    settings.splitAtTees = GeoJson::Member(json, "splitAtTees") == true;
    settings.copyFields = GeoJson::Member(json, "copyFields") == true;
    return record;
  } catch (const GeoJson::Refusal& refusal) {
    Platform::Report("a network's record cannot be read: " + refusal.reason);
    return std::nullopt;
  }
}

}  // namespace KyC
