/*
 * Splits a file's properties into a feature's name, description and fields, and later merges them
 * again in the order and with the JSON types that they had. ReadProperties gathers hints on the
 * way in; WriteProperties hands them to a PropertyWriter, which fits the two texts back among the
 * fields. Edits made in between win over the hints.
 */
#include "engine/feature/geojson/properties.h"

// The hints are null for null properties. Otherwise they have, for a name or description that was given, its
// position among the properties, and then its value if that was more than the feature's text can hold.

namespace KyC::GeoJson {
namespace {

constexpr char kName[] = "name";
constexpr char kDescription[] = "description";

// A value that is no string becomes its JSON text, so the number 12 gives "12".
KyString ToText(const KyJson& value) {
  if (value.is_null()) return {};
  return value.is_string() ? value.get_ref<const std::string&>() : Dump(value);
}

decltype(KyField::value) ToFieldValue(const KyJson& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return value.get<double>();
  // An unsigned number above the signed range turns negative when converted: 9223372036854775808
  // does. It is then kept as JSON text, which loses no digits.
  const bool tooLarge = value.is_number_unsigned() && value.get<std::int64_t>() < 0;
  if (value.is_number() && !tooLarge) return value.get<std::int64_t>();
  return KyJsonText{Dump(value)};
}

struct ToJson {
  KyJson operator()(std::monostate) const { return nullptr; }
  KyJson operator()(const KyJsonText& text) const { return Parse(text); }
  KyJson operator()(const auto& value) const { return value; }
};

class PropertyWriter {
 public:
  PropertyWriter(const KyFeature& feature, const KyJson& hints) : feature_(feature), hints_(hints) {}

  KyJson Write() {
    // These had no place in the file, so they go first, and only if they are not empty.
    for (const char* name : {kName, kDescription}) {
      if (!hints_.contains(name) && !GetText(name).IsEmpty()) Append(written_, name, GetText(name).Bytes());
    }
    // Positions in the hints count from the file's first property, so they shift by what was just
    // added. For a, name, b the name has position 1: a is written, then the name, then b. With a
    // new description in front, the name waits until two are written.
    const size_t added = written_.size();
    for (const auto& [name, hint] : hints_.items()) {
      WriteFieldsUntil(added + hint[0].get<size_t>());
      // A name read as the number 12 goes back as 12 while its text is still "12"; once changed,
      // it is written as a string.
      const bool unchanged = hint.size() > 1 && ToText(hint[1]) == GetText(name);
      Append(written_, name, unchanged ? hint[1] : KyJson(GetText(name).Bytes()));
    }
    WriteFieldsUntil(SIZE_MAX);
    // Null properties stay null if there is still nothing to write, while an empty object stays an
    // object.
    return written_.empty() && hints_.is_null() ? KyJson() : std::move(written_);
  }

 private:
  const KyString& GetText(std::string_view name) const {
    return name == kName ? feature_.GetName() : feature_.GetDescription();
  }

  void WriteFieldsUntil(size_t position) {
    const std::vector<KyField>& fields = feature_.GetFields();
    // `nextField_` carries on from the last call, so no field is written twice. If fields were
    // removed, this stops early and the name or description moves forward.
    for (; nextField_ < fields.size() && written_.size() < position; ++nextField_) {
      Append(written_, fields[nextField_].name.Bytes(), std::visit(ToJson(), fields[nextField_].value));
    }
  }

  const KyFeature& feature_;
  const KyJson& hints_;
  KyJson written_ = KyJson::object();
  size_t nextField_ = 0;
};

}  // namespace

KyJson ReadProperties(const KyJson& properties, KyFeature& feature) {
  if (properties.is_null()) return nullptr;
  // Some languages cannot tell an empty object from an empty list.
  if (!properties.is_object() && properties != KyJson::array()) throw Refusal{"the properties are no object"};
  KyJson hints = KyJson::object();
  std::vector<KyField> fields;
  fields.reserve(properties.size());
  for (const auto& [key, value] : properties.items()) {
    const KyString name = key;
    // A second name or description in the same object becomes an ordinary field, so its value is
    // not lost.
    if ((name != kName && name != kDescription) || hints.contains(name.Bytes())) {
      fields.push_back({name, ToFieldValue(value)});
      continue;
    }
    const KyString text = ToText(value);
    name == kName ? feature.SetName(text) : feature.SetDescription(text);
    // Every earlier property is in one of these two, so the sum is this one's position.
    KyJson hint = KyJson::array({fields.size() + hints.size()});
    if (value != text.Bytes()) hint.push_back(value);
    Append(hints, name.Bytes(), std::move(hint));
  }
  feature.SetFields(std::move(fields));
  return hints;
}

KyJson WriteProperties(const KyFeature& feature, const KyJson& hints) {
  return PropertyWriter(feature, hints).Write();
}

}  // namespace KyC::GeoJson
