#include "engine/common/stream.h"

#include <nlohmann/json.hpp>

#include "platform/saturate.h"

namespace KyC {
namespace {

using nlohmann::json;

template <class T>
json Encode(const T& value) {
  return value;
}
json Encode(const KyString& text) { return text.Bytes(); }
json Encode(const KyPoint2i& pixel) { return {pixel.x, pixel.y}; }
json Encode(const KyPoint3d& point) { return {point.x, point.y, point.z}; }
json Encode(const KyColor3& color) { return {color.red, color.green, color.blue, color.alpha}; }

template <class Number>
void Decode(const json& node, Number& value) {
  if (!node.is_number()) return;
  if constexpr (std::is_integral_v<Number>) {
    value = Platform::Saturate<Number>(node.get<double>());
  } else {
    value = node.get<Number>();
  }
}

template <class... Numbers>
void DecodeRow(const json& node, Numbers&... values) {
  size_t next = 0;
  if (node.is_array() && node.size() == sizeof...(values)) (Decode(node[next++], values), ...);
}

void Decode(const json& node, bool& value) {
  if (node.is_boolean()) value = node.get<bool>();
}
void Decode(const json& node, KyString& text) {
  if (node.is_string()) text = node.get_ref<const std::string&>();
}
void Decode(const json& node, std::vector<double>& numbers) {
  if (!node.is_array()) return;
  numbers.assign(node.size(), 0);
  for (size_t i = 0; i < numbers.size(); ++i) Decode(node[i], numbers[i]);
}
void Decode(const json& node, KyPoint2i& pixel) { DecodeRow(node, pixel.x, pixel.y); }
void Decode(const json& node, KyPoint3d& point) { DecodeRow(node, point.x, point.y, point.z); }
void Decode(const json& node, KyColor3& color) {
  DecodeRow(node, color.red, color.green, color.blue, color.alpha);
}

}  // namespace

template <class T>
void KyStream::Write(const char* name, const T& value) {
  object_[name] = Encode(value);
}

template <class T>
void KyStream::Read(const char* name, T& value) const {
  const auto found = object_.find(name);
  if (found != object_.end()) Decode(*found, value);
}

KyStream KyStream::WriteObject(const char* name) { return KyStream(object_[name] = json::object()); }

void KyStream::WriteNull(const char* name) { object_[name] = nullptr; }

std::optional<KyStream> KyStream::ReadObject(const char* name) const {
  const auto found = object_.find(name);
  if (found == object_.end() || !found->is_object()) return std::nullopt;
  return KyStream(*found);
}

bool KyStream::IsNull(const char* name) const {
  const auto found = object_.find(name);
  return found != object_.end() && found->is_null();
}

#define STREAM_CARRIES(T)                               \
  template void KyStream::Write(const char*, const T&); \
  template void KyStream::Read(const char*, T&) const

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

}  // namespace KyC
