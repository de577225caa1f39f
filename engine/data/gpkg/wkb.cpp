/*
 * Converts GeoJSON geometries to well-known binary and back. Both directions recurse in the same
 * shape: a head with byte order and kind, then either one position or a count followed by that
 * many parts, where the parts of multi kinds and collections have heads of their own. Writer puts
 * out little-endian numbers, while Reader follows the order that each head names. Reader checks
 * counts and numbers against the bytes left, and what cannot be converted is thrown as a Refusal.
 * Heights are kept, measures are read past and dropped.
 */
#include "engine/data/gpkg/wkb.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace KyC::Gpkg {
namespace {

using GeoJson::Member;
using GeoJson::Refusal;

// The ISO codes; a geometry with heights adds 1000, with measures 2000.
enum Code : std::uint32_t {
  // These values also index the three tables below, so a new kind needs an entry in each of them.
  kPoint = 1,
  kLineString = 2,
  kPolygon = 3,
  kMultiPoint = 4,
  kMultiLineString = 5,
  kMultiPolygon = 6,
  kCollection = 7,
};
constexpr const char* kTypeNames[] = {"",           "Point",           "LineString",   "Polygon",
                                      "MultiPoint", "MultiLineString", "MultiPolygon", "GeometryCollection"};
// The multi kinds hold these.
constexpr Code kMemberCodes[] = {kPoint, kPoint,      kLineString, kPolygon,
                                 kPoint, kLineString, kPolygon,    kPoint};
// How deeply the coordinates of each kind are nested.
constexpr int kDepths[] = {0, 0, 1, 2, 1, 2, 3, 0};
// Collections inside collections; deeper ones are refused rather than followed.
constexpr int kMaxNesting = 32;

// Matches the name exactly, letter case included, and starts at 1 to pass over the empty first
// entry.
Code CodeOf(const KyJson& geometry) {
  const KyJson& type = Member(geometry, "type");
  for (std::uint32_t code = kPoint; code <= kCollection; ++code) {
    if (type == kTypeNames[code]) return static_cast<Code>(code);
  }
  throw Refusal{"the geometry's type is not one of well-known binary's"};
}

// `depth` says how many lists lie around a position. For a line, depth 1, [[1,2],[3,4,5]] is
// searched at depth 0 and gives true at the second position. One height is enough for the whole
// value.
bool HasHeights(const KyJson& value, int depth) {
  if (!value.is_array()) return false;
  if (depth == 0) return value.size() > 2;
  for (const KyJson& inner : value) {
    if (HasHeights(inner, depth - 1)) return true;
  }
  return false;
}

// A collection has no coordinates of its own, so it has heights as soon as one member at any level
// has.
bool HasHeights(const KyJson& geometry) {
  const Code code = CodeOf(geometry);
  if (code != kCollection) return HasHeights(Member(geometry, "coordinates"), kDepths[code]);
  for (const KyJson& member : Member(geometry, "geometries")) {
    if (HasHeights(member)) return true;
  }
  return false;
}

class Writer {
 public:
  void Geometry(const KyJson& geometry) {
    const Code code = CodeOf(geometry);
    const KyJson& coordinates = Member(geometry, "coordinates");
    // Must be set before Head and Position, which both read it: the head promises as many numbers
    // for each position as are then written.
    heights_ = HasHeights(geometry);
    Head(code);
    switch (code) {
      case kPoint:
        return Position(coordinates);
      case kLineString:
        return Path(coordinates);
      case kPolygon:
        return Rings(coordinates);
      case kCollection:
        return Members(Member(geometry, "geometries"), [&](const KyJson& member) { Geometry(member); });
      default:
        return Members(coordinates, [&](const KyJson& element) {
          heights_ = HasHeights(element, kDepths[kMemberCodes[code]]);
          Head(kMemberCodes[code]);
          code == kMultiPoint ? Position(element) : code == kMultiLineString ? Path(element) : Rings(element);
        });
    }
  }

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void Head(Code code) {
    // The byte 1 announces little-endian numbers, which Number keeps to on every machine. A
    // polygon with heights gets the code 1003. Byte and code together are the 5 bytes of Reader's
    // kHeadSize.
    bytes_.push_back(1);
    Number(static_cast<std::uint32_t>(code + (heights_ ? 1000 : 0)));
  }

  template <typename T>
  void Number(T value) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(std::begin(raw), std::end(raw));
    bytes_.insert(bytes_.end(), std::begin(raw), std::end(raw));
  }

  // Anything but a list counts as 0, so a line whose coordinates are null becomes an empty line of
  // 9 bytes: 5 for the head and 4 for the count.
  void Count(const KyJson& list) { Number(static_cast<std::uint32_t>(list.is_array() ? list.size() : 0)); }

  void Members(const KyJson& list, const auto& write) {
    Count(list);
    if (list.is_array()) std::for_each(list.begin(), list.end(), write);
  }

  // An empty point is a point whose coordinates are not numbers.
  void Position(const KyJson& position) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // Where another position of the same part has a height, one without gets 0.0, so [1,2] is
    // written as 1, 2, 0. Numbers after the third are dropped.
    const size_t count = heights_ ? 3 : 2;
    for (size_t i = 0; i < count; ++i) {
      const KyJson& value = GeoJson::Element(position, i);
      Number(value.is_number() ? value.get<double>() : position.empty() ? kNone : 0.0);
    }
  }

  void Path(const KyJson& positions) {
    Members(positions, [&](const KyJson& position) { Position(position); });
  }

  void Rings(const KyJson& rings) {
    Members(rings, [&](const KyJson& ring) { Path(ring); });
  }

  // Of the geometry or member being written.
  bool heights_ = false;
  std::vector<std::uint8_t> bytes_;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  KyJson Geometry(int nesting) {
    // The outermost geometry is at 0, so a collection may lie up to 32 levels inside others. The
    // limit keeps crafted or damaged input from using up the call stack.
    if (nesting > kMaxNesting) throw Refusal{"the collections are nested too deeply"};
    const Kind kind = Head();
    KyJson geometry = {{"type", kTypeNames[kind.code]}};
    if (kind.code == kCollection) {
      KyJson& members = geometry["geometries"] = KyJson::array();
      for (std::uint32_t i = Count(kHeadSize); i > 0; --i) members.push_back(Geometry(nesting + 1));
      return geometry;
    }
    geometry["coordinates"] = Coordinates(kind);
    return geometry;
  }

  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  static constexpr size_t kHeadSize = 5;

  struct Kind {
    Code code;
    bool heights;
    bool measures;
    // Each flag adds one, so the result is 2, 3 or 4, and Position's array of four has room for
    // the largest.
    size_t Dimensions() const { return size_t{2} + heights + measures; }
  };

  Kind Head() {
    // A single byte reads the same in either order, so it does not matter that order_ still holds
    // the value of the head before.
    order_ = Take<std::uint8_t>();
    if (order_ > 1) throw Refusal{"the byte order is neither of well-known binary's"};
    auto type = Take<std::uint32_t>();
    // The old form of heights and measures: the high bits.
    bool heights = type & 0x80000000u;
    bool measures = type & 0x40000000u;
    // Clears the flag bits so that the thousands can be read. From 3003 the quotient is 3, which
    // is odd and at least 2, so there are heights and measures, and the remainder 3 is a polygon.
    // 2002 is a line with measures only.
    type &= 0x0fffffffu;
    heights = heights || (type / 1000) % 2 == 1;
    measures = measures || type / 1000 >= 2;
    type %= 1000;
    if (type < kPoint || type > kCollection) throw Refusal{"the geometry's kind is not one that is read"};
    return {static_cast<Code>(type), heights, measures};
  }

  // Collections do not come here, as Geometry handles them, so the default case is the multi
  // kinds. Their members must be points, lines or polygons, which ends the recursion after one
  // step.
  KyJson Coordinates(const Kind& kind) {
    switch (kind.code) {
      case kPoint:
        return Position(kind, true);
      case kLineString:
        return Path(kind);
      case kPolygon:
        return Rings(kind);
      default: {
        KyJson elements = KyJson::array();
        for (std::uint32_t i = Count(kHeadSize); i > 0; --i) {
          const Kind member = Head();
          if (member.code != kMemberCodes[kind.code]) throw Refusal{"a multi geometry holds another kind"};
          elements.push_back(Coordinates(member));
        }
        return elements;
      }
    }
  }

  // An empty point gives an empty list.
  KyJson Position(const Kind& kind, bool alone) {
    double values[4];
    // All numbers are read, measures too, so that the next position starts at the right byte.
    // Heights come before measures: values[2] is the height only if the kind has heights, else it
    // is a measure and is left out.
    for (size_t i = 0; i < kind.Dimensions(); ++i) values[i] = Take<double>();
    // Only a point that stands alone or in a multi point may be empty. In a line or ring the same
    // values are refused as not finite.
    if (alone && std::isnan(values[0]) && std::isnan(values[1])) return KyJson::array();
    if (!std::isfinite(values[0]) || !std::isfinite(values[1])) throw Refusal{"a position is not finite"};
    KyJson position = {values[0], values[1]};
    if (kind.heights) position.push_back(std::isfinite(values[2]) ? values[2] : 0.0);
    return position;
  }

  KyJson Path(const Kind& kind) {
    KyJson positions = KyJson::array();
    for (std::uint32_t i = Count(kind.Dimensions() * sizeof(double)); i > 0; --i) {
      positions.push_back(Position(kind, false));
    }
    return positions;
  }

  KyJson Rings(const Kind& kind) {
    KyJson rings = KyJson::array();
    // The least that a ring takes is its own count of 4 bytes.
    for (std::uint32_t i = Count(sizeof(std::uint32_t)); i > 0; --i) rings.push_back(Path(kind));
    return rings;
  }

  // A count that the bytes left could not hold is refused before anything is made for it.
  std::uint32_t Count(size_t leastEach) {
    const auto count = Take<std::uint32_t>();
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 100 bytes
    // left and 16 for each flat position, 6 is the most, and a count of 7 is refused.
    if (count > (bytes_.size() - at_) / leastEach) throw Refusal{"a count is larger than the geometry"};
    return count;
  }

  template <typename T>
  T Take() {
    // at_ never passes the end, since it moves only after this check, so the subtraction cannot
    // wrap around.
    if (bytes_.size() - at_ < sizeof(T)) throw Refusal{"the geometry ends early"};
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    const bool little = order_ == 1;
    if (little != (std::endian::native == std::endian::little)) std::reverse(std::begin(raw), std::end(raw));
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  size_t at_ = 0;
  // Set by each head and used for the numbers after it. Counts are read before any member's head,
  // so a member in another byte order does not disturb what encloses it.
  std::uint8_t order_ = 1;
};

}  // namespace

std::vector<std::uint8_t> WriteWkb(const KyJson& geometry) {
  Writer writer;
  writer.Geometry(geometry);
  return writer.Take();
}

// The bytes are not copied and must stay in place during the call. Input that goes on after the
// outermost geometry is refused as a whole.
KyJson ReadWkb(std::span<const std::uint8_t> bytes) {
  Reader reader(bytes);
  KyJson geometry = reader.Geometry(0);
  if (!reader.AtEnd()) throw Refusal{"bytes follow the geometry"};
  return geometry;
}

}  // namespace KyC::Gpkg
