/*
 * Carries named values between C++ types and one JSON object. Write picks an Encode overload by
 * the value's type; Read looks up the name and hands the node to a Decode overload, which touches
 * its target only if the node is of a fitting kind. Nested objects go through savers, which
 * MakeObject runs on a stream over a fresh object. Streams that come out of reading refer into the
 * JSON they were found in and hold no copy of it.
 */
#include "engine/common/stream.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

#include "platform/saturate.h"

namespace KyC {
namespace {

// JSON has no infinities.
template <class Real>
Real Finite(double value) {
  constexpr double kLargest = std::numeric_limits<Real>::max();
  // Clamping comes before the cast, for a double beyond a float's range has no defined result as
  // one: 1e300 read into a float becomes the largest float.
  return static_cast<Real>(std::clamp(value, -kLargest, kLargest));
}

// Integers and bool land here, as an exact match beats the conversion to double that the overload
// below would need.
template <class T>
KyJson Encode(const T& value) {
  return value;
}
KyJson Encode(double value) { return Finite<double>(value); }
// As 0.6 rather than 0.6000000238418579.
KyJson Encode(float value) {
  // 0.6f widens to 0.6000000238; times 1e6 and rounded that is 600000, and divided again 0.6. The
  // short form is kept only if it gives the same float back: 1e-7f rounds to 0, so it is written
  // in full.
  const double rounded = std::round(static_cast<double>(value) * 1e6) / 1e6;
  return Finite<float>(rounded) == value ? rounded : Finite<float>(value);
}
KyJson Encode(const KyString& text) { return text.Bytes(); }
KyJson Encode(const KyPoint2i& pixel) { return {pixel.x, pixel.y}; }
KyJson Encode(const KyPoint3d& point) { return {Encode(point.x), Encode(point.y), Encode(point.z)}; }

// As ARGB text where that loses nothing.
KyJson Encode(const KyColor3& color) {
  const auto byte = [](float share) {
    return Platform::Saturate<std::uint8_t>(share * KyColor3::kScriptScale + 0.5);
  };
  char text[sizeof "#AARRGGBB"];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.alpha), byte(color.red), byte(color.green),
                byte(color.blue));
  KyColor3 reread;
  // Reading the text back decides whether it will do. A share that falls between two byte steps,
  // or outside their range, comes back different, and the colour is then written as four numbers.
  // Those go red, green, blue, alpha, though the text puts alpha first; Decode reads the same
  // order.
  reread.FromARGBString(text);
  if (reread == color) return text;
  return {Encode(color.red), Encode(color.green), Encode(color.blue), Encode(color.alpha)};
}

KyJson Encode(const std::vector<KyColor3>& colors) {
  // Starting from an array writes an empty list as [], which Decode reads as an empty list. A
  // plain KyJson would stay null and leave the reader's old items in place.
  KyJson list = KyJson::array();
  for (const KyColor3& color : colors) list.push_back(Encode(color));
  return list;
}

template <class Number>
void Decode(const KyJson& node, Number& value) {
  if (!node.is_number()) return;
  if constexpr (std::is_integral_v<Number>) {
    // Going through double lets an integer field accept a number written as 3.0 or 1e3.
    value = Platform::Saturate<Number>(node.get<double>());
  } else {
    value = Finite<Number>(node.get<double>());
  }
}

template <class... Numbers>
void DecodeRow(const KyJson& node, Numbers&... values) {
  size_t next = 0;
  // The length must match exactly, so three numbers leave a KyPoint2i alone. The comma fold runs
  // left to right, which pairs node[0] with the first value. An item of another kind skips just
  // its own value: [1, "a"] sets x and keeps y.
  if (node.is_array() && node.size() == sizeof...(values)) (Decode(node[next++], values), ...);
}

void Decode(const KyJson& node, bool& value) {
  if (node.is_boolean()) value = node.get<bool>();
}
void Decode(const KyJson& node, KyString& text) {
  if (node.is_string()) text = node.get_ref<const std::string&>();
}
void Decode(const KyJson& node, KyPoint2i& pixel) { DecodeRow(node, pixel.x, pixel.y); }
void Decode(const KyJson& node, KyPoint3d& point) { DecodeRow(node, point.x, point.y, point.z); }
void Decode(const KyJson& node, KyColor3& color) {
  if (node.is_string()) color.FromARGBString(node.get_ref<const std::string&>());
  DecodeRow(node, color.red, color.green, color.blue, color.alpha);
}
// An item that does not decode is left as a fresh one.
template <class Item>
void Decode(const KyJson& node, std::vector<Item>& items) {
  if (!node.is_array()) return;
  items.assign(node.size(), Item{});
  for (size_t i = 0; i < items.size(); ++i) Decode(node[i], items[i]);
}

}  // namespace

// Both templates are defined only here, so other files can link just the types listed at the end.
// A new type needs a fitting Encode and Decode and a line in that list.
template <class T>
void KyStream::Write(const char* name, const T& value) {
  object_[name] = Encode(value);
}

template <class T>
void KyStream::Read(const char* name, T& value) const {
  const auto found = object_.find(name);
  if (found != object_.end()) Decode(*found, value);
}

KyJson KyStream::MakeObject(const Saver& save) {
  // An object from the start, so that a saver that writes nothing yields {} and not null, which
  // has a meaning of its own.
  KyJson object = KyJson::object();
  KyStream stream(object);
  save(stream);
  return object;
}

void KyStream::WriteObject(const char* name, const Saver& save, const Saver& saveDefault) {
  KyJson saved = MakeObject(save);
  // Member order counts in this comparison, so both savers must write their members in the same
  // order to be found equal.
  if (!saveDefault || saved != MakeObject(saveDefault)) object_[name] = std::move(saved);
}

void KyStream::WriteNull(const char* name) { object_[name] = nullptr; }

std::optional<KyStream> KyStream::ReadObject(const char* name) const {
  const auto found = object_.find(name);
  if (found == object_.end() || !found->is_object()) return std::nullopt;
  // The new stream points into this object's JSON, which must outlive it. Adding members here may
  // move the nested object, as an ordered object keeps its members in a vector.
  return KyStream(*found);
}

void KyStream::WriteObjects(const char* name, const std::vector<Saver>& saves) {
  KyJson list = KyJson::array();
  for (const Saver& save : saves) list.push_back(MakeObject(save));
  object_[name] = std::move(list);
}

std::optional<std::vector<KyStream>> KyStream::ReadObjects(const char* name) const {
  const auto found = object_.find(name);
  // No value means that there is no list; a list without objects gives an empty vector instead.
  if (found == object_.end() || !found->is_array()) return std::nullopt;
  std::vector<KyStream> streams;
  for (KyJson& item : *found) {
    if (item.is_object()) streams.emplace_back(item);
  }
  return streams;
}

// Tells a removed part from one that was never written: ReadObject answers nothing for both, while
// this is false for a missing name.
bool KyStream::IsNull(const char* name) const {
  const auto found = object_.find(name);
  return found != object_.end() && found->is_null();
}

// NOLINTBEGIN(bugprone-macro-parentheses): T is a type, which parentheses would break
#define STREAM_CARRIES(T)                               \
  template void KyStream::Write(const char*, const T&); \
  template void KyStream::Read(const char*, T&) const
// NOLINTEND(bugprone-macro-parentheses)

STREAM_CARRIES(bool);
STREAM_CARRIES(int);
STREAM_CARRIES(std::int64_t);
STREAM_CARRIES(float);
STREAM_CARRIES(double);
STREAM_CARRIES(KyString);
STREAM_CARRIES(std::uint8_t);
STREAM_CARRIES(std::vector<double>);
STREAM_CARRIES(KyPoint2i);
STREAM_CARRIES(KyPoint3d);
STREAM_CARRIES(KyColor3);
STREAM_CARRIES(std::vector<KyColor3>);

}  // namespace KyC
