/*
 * Wraps a geometry's well-known binary in a GeoPackage header and takes it apart again. ReadHeader
 * checks the header and works out its size, which tells where the well-known binary begins.
 * ReadEnvelope answers from the header when it can and decodes the geometry only when it must; it
 * turns a refusal into nothing, while the other two functions let it through.
 */
#include "engine/data/gpkg/binary_geometry.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace KyC::Gpkg {
namespace {

using GeoJson::Refusal;

// The flags byte: bit 0 is the byte order, bits 1 to 3 the kind of box, bit 4 marks an empty
// geometry and bit 5 an extended one.
constexpr std::uint8_t kLittleEndian = 0x01;
constexpr std::uint8_t kEmpty = 0x10;
constexpr std::uint8_t kExtended = 0x20;
constexpr int kBoxShift = 1;
constexpr std::uint8_t kBoxMask = 0x07;
// The doubles of each kind of box: none; x and y; with z; with m; with both.
constexpr size_t kBoxDoubles[] = {0, 4, 6, 6, 8};
// Two letters, a version, the flags and a four-byte system of coordinates: 2 + 1 + 1 + 4.
constexpr size_t kHeadSize = 8;

struct Header {
  std::uint8_t flags = 0;
  std::int32_t srsId = 0;
  std::optional<KyRect2d> box;
  size_t size = kHeadSize;
};

template <typename T>
T Decode(const std::uint8_t* raw, bool little) {
  // Copied byte by byte, since a number may start at any offset and need not be aligned for its
  // type.
  std::uint8_t ordered[sizeof(T)];
  std::memcpy(ordered, raw, sizeof(T));
  if (little != (std::endian::native == std::endian::little))
    std::reverse(std::begin(ordered), std::end(ordered));
  T value;
  std::memcpy(&value, ordered, sizeof(T));
  return value;
}

template <typename T>
void Encode(std::vector<std::uint8_t>& bytes, T value) {
  const size_t at = bytes.size();
  bytes.resize(at + sizeof(T));
  std::memcpy(bytes.data() + at, &value, sizeof(T));
  // The result is little-endian on every machine, as the flag set by WriteBinaryGeometry says.
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes.begin() + at, bytes.end());
}

Header ReadHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeadSize || bytes[0] != 'G' || bytes[1] != 'P')
    throw Refusal{"it is no GeoPackage geometry"};
  if (bytes[2] != 0) throw Refusal{"the geometry's version is not one that is read"};
  Header header{.flags = bytes[3]};
  if (header.flags & kExtended) throw Refusal{"the geometry is of an extended kind"};
  const bool little = header.flags & kLittleEndian;
  header.srsId = Decode<std::int32_t>(&bytes[4], little);
  const size_t box = (header.flags >> kBoxShift) & kBoxMask;
  if (box >= std::size(kBoxDoubles)) throw Refusal{"the geometry's box is of no known kind"};
  // Flags of 0x03 mean little-endian with box kind 1: four doubles, so 8 + 32 = 40 bytes. The
  // length is checked against this before the box is read.
  header.size += kBoxDoubles[box] * sizeof(double);
  if (bytes.size() < header.size) throw Refusal{"the geometry ends early"};
  if (box > 0) {
    const auto at = [&](size_t i) { return Decode<double>(&bytes[kHeadSize + i * sizeof(double)], little); };
    // The file's order is min x, max x, min y, max y.
    header.box = KyRect2d{.left = at(0), .top = at(3), .right = at(1), .bottom = at(2)};
  }
  return header;
}

void Spread(const KyJson& value, Envelope& envelope) {
  if (!value.is_array()) return;
  // An array that starts with a number is one position, of which only x and y count; other arrays
  // are lists to go down into. An empty list adds nothing.
  if (value.size() < 2 || !value[0].is_number()) {
    for (const KyJson& inner : value) Spread(inner, envelope);
    return;
  }
  const double x = value[0].get<double>();
  const double y = value[1].get<double>();
  KyRect2d& box = envelope.box;
  // The first position replaces the default box, which would otherwise stretch the result to its
  // own corners. Top is the largest y.
  box = envelope.empty ? KyRect2d{x, y, x, y}
                       : KyRect2d{std::min(box.left, x), std::max(box.top, y), std::max(box.right, x),
                                  std::min(box.bottom, y)};
  envelope.empty = false;
}

void Spread(const KyJson& geometry, Envelope& envelope, int nesting) {
  // The reader has refused deeper nesting already.
  if (nesting > 64) return;
  Spread(GeoJson::Member(geometry, "coordinates"), envelope);
  for (const KyJson& member : GeoJson::Member(geometry, "geometries")) Spread(member, envelope, nesting + 1);
}

}  // namespace

std::vector<std::uint8_t> WriteBinaryGeometry(const KyJson& geometry) {
  // Goes first, so that a geometry it refuses ends here, before its coordinates are measured.
  const std::vector<std::uint8_t> wkb = WriteWkb(geometry);
  Envelope envelope;
  Spread(geometry, envelope, 0);
  const bool point = GeoJson::Member(geometry, "type") == "Point";
  // As other writers do, points have no box: they are their own.
  const bool box = !envelope.empty && !point;
  // A line gets flags 0x01 | 0x02 = 0x03, a point 0x01, and an empty geometry 0x11.
  std::vector<std::uint8_t> bytes = {
      'G', 'P', 0,
      static_cast<std::uint8_t>(kLittleEndian | (envelope.empty ? kEmpty : 0) | (box ? 1 << kBoxShift : 0))};
  Encode(bytes, kLongitudeLatitude);
  if (box) {
    for (const double value :
         {envelope.box.left, envelope.box.right, envelope.box.bottom, envelope.box.top}) {
      Encode(bytes, value);
    }
  }
  bytes.insert(bytes.end(), wkb.begin(), wkb.end());
  return bytes;
}

KyJson ReadBinaryGeometry(std::span<const std::uint8_t> bytes, std::int32_t& srsId) {
  const Header header = ReadHeader(bytes);
  srsId = header.srsId;
  return ReadWkb(bytes.subspan(header.size));
}

std::optional<Envelope> ReadEnvelope(std::span<const std::uint8_t> bytes) {
  try {
    const Header header = ReadHeader(bytes);
    // The flag is taken at its word and comes before any box in the header; in both cases the
    // geometry itself is not decoded.
    if (header.flags & kEmpty) return Envelope();
    if (header.box) return Envelope{.empty = false, .box = *header.box};
    Envelope envelope;
    Spread(ReadWkb(bytes.subspan(header.size)), envelope, 0);
    return envelope;
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

}  // namespace KyC::Gpkg
