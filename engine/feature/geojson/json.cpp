/*
 * Turns JSON text into values and back, and looks up members and elements. Parse lets the
 * library's parser call Builder for each token. Builder keeps a stack of open lists and objects,
 * and each that closes becomes a value of the one beneath it. A syntax error leaves as a Refusal
 * thrown out of the parse, so Parse reaches TakeResult only when there is a complete value.
 */
#include "engine/feature/geojson/json.h"

#include <algorithm>

namespace KyC::GeoJson {
namespace {

// Copying and writing a value recurse.
constexpr size_t kMaxDepth = 128;

// Member and Element return a reference to this when they find nothing, so it must outlive their
// calls.
const KyJson kNone;

// The library's own builder has no limit of depth, and searches an ordered object for every key that it adds.
class Builder final : public nlohmann::json_sax<KyJson> {
 public:
  explicit Builder(size_t textSize) : textSize_(textSize) {}

  KyJson TakeResult() { return std::move(open_[0].values[0]); }
  size_t GetSpareDepth() const { return kMaxDepth - deepest_; }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override { return Add(value); }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(value); }
  bool binary(KyJson::binary_t&) override { return false; }
  bool start_array(size_t) override { return Open(); }
  bool end_array() override { return Add(Close().values); }
  bool start_object(size_t) override { return Open(); }

  bool key(std::string& name) override {
    open_.back().names.push_back(name);
    return true;
  }

  bool end_object() override {
    // Closing comes first, because Add appends to the last open container, which must by then be
    // the parent. Each name pairs with the value at the same index, and a name given twice is kept
    // twice.
    auto [names, values] = Close();
    KyJson::object_t object;
    object.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) object.emplace_back(std::move(names[i]), std::move(values[i]));
    return Add(std::move(object));
  }

  bool parse_error(size_t position, const std::string&, const KyJson::exception&) override {
    // The parser counts the end of the input as one more byte read, so an error there lies beyond
    // the text's size.
    if (position > textSize_) throw Refusal{"it ends too early"};
    throw Refusal{"it is not JSON at byte " + std::to_string(position)};
  }

 private:
  struct Container {
    std::vector<std::string> names;
    KyJson::array_t values;
  };

  bool Add(KyJson value) {
    open_.back().values.push_back(std::move(value));
    return true;
  }

  bool Open() {
    // Measured before the push, and `open_` starts with one entry, so the outermost list has depth
    // 1. The 129th level is refused, and `[[1]]` leaves 126 to spare.
    deepest_ = std::max(deepest_, open_.size());
    if (deepest_ > kMaxDepth) throw Refusal{"it is nested too deeply"};
    open_.emplace_back();
    return true;
  }

  Container Close() {
    Container closed = std::move(open_.back());
    open_.pop_back();
    return closed;
  }

  size_t textSize_;
  size_t deepest_ = 0;
  std::vector<Container> open_{1};  // the first receives the result
};

}  // namespace

KyJson Parse(std::string_view text, size_t& spareDepth) {
  Builder builder(text.size());
  KyJson::sax_parse(text.begin(), text.end(), &builder);
  spareDepth = builder.GetSpareDepth();
  return builder.TakeResult();
}

KyJson Parse(const KyJsonText& text) {
  size_t spareDepth = 0;
  return text.text.empty() ? KyJson::object() : Parse(text.text, spareDepth);
}

// Writes a single line. Without `replace`, the library would throw on bytes that are not UTF-8.
std::string Dump(const KyJson& value) { return value.dump(-1, ' ', false, KyJson::error_handler_t::replace); }

const KyJson& Member(const KyJson& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? kNone : *found;
}

const KyJson& Element(const KyJson& list, size_t index) {
  return list.is_array() && index < list.size() ? list[index] : kNone;
}

void Append(KyJson& object, const std::string& name, KyJson value) {
  // The value must already be an object: get_ref throws on null, and does not turn it into one.
  object.get_ref<KyJson::object_t&>().emplace_back(name, std::move(value));
}

void AppendAllBut(KyJson& object, const KyJson& source, std::initializer_list<std::string_view> leftOut) {
  if (!source.is_object()) return;
  for (const auto& [name, value] : source.get_ref<const KyJson::object_t&>()) {
    if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end()) Append(object, name, value);
  }
}

}  // namespace KyC::GeoJson
