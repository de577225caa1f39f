#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string_view>

#include "engine/common/stream.h"
#include "engine/feature/field.h"

namespace KyC::GeoJson {

// The foreign member for all that GeoJSON has no word for.
inline constexpr char kOwnMember[] = "orvane";

// Ends the reading of a file. ReadGeoJson catches it.
struct Refusal {
  std::string reason;
};

// Takes time in proportion to the text. `spareDepth` is how many more levels could be put round it.
KyJson Parse(std::string_view text, size_t& spareDepth);
// For what Dump made. An empty text gives an empty object.
KyJson Parse(const KyJsonText& text);
// Mends broken UTF-8.
std::string Dump(const KyJson& value);

// Null if there is no such member or element, or no object or list at all.
const KyJson& Member(const KyJson& object, const char* name);
const KyJson& Element(const KyJson& list, size_t index);
// Does not look for a member of the same name.
void Append(KyJson& object, const std::string& name, KyJson value);
void AppendAllBut(KyJson& object, const KyJson& source, std::initializer_list<std::string_view> leftOut);

}  // namespace KyC::GeoJson
