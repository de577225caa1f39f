// Compressed feature buffers: GeoJSON in a zlib stream, unpacked within a bound.

#include "engine/feature/toolkit/feature_buffer.h"

#include <zlib.h>

#include <climits>

#include "tests/native/camera_fixture.h"

namespace {

std::string Deflated(std::string_view text) {
  // compressBound gives the largest size the result can have. compress then stores the real one in
  // size, and the string is cut to it so that no zero bytes trail the stream.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
           static_cast<uLong>(text.size()));
  packed.resize(size);
  return packed;
}

// `spaces` blanks before an empty collection, streamed so that the text is never whole in memory.
std::string DeflatedBomb(size_t spaces) {
  // The zeroed fields matter: null allocators make zlib use its own.
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  const std::string chunk(1 << 20, ' ');
  std::string packed;
  char out[1 << 16];
  const auto pump = [&](const std::string& in, int flush) {
    // next_in is not const in zlib's interface, though deflate does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof out;
      deflate(&stream, flush);
      // What is left of the buffer tells how much was written. A full buffer can mean that more
      // output is waiting, so the loop runs until deflate leaves some room.
      packed.append(out, sizeof out - stream.avail_out);
    } while (stream.avail_out == 0);
  };
  // Whole chunks of 1 MiB are sent, so 1.5 MiB of blanks would become 2.
  for (size_t sent = 0; sent < spaces; sent += chunk.size()) pump(chunk, Z_NO_FLUSH);
  pump(R"({"type":"FeatureCollection","features":[]})", Z_FINISH);
  deflateEnd(&stream);
  return packed;
}

constexpr char kTwoPlaces[] = R"({"type":"FeatureCollection","features":[
  {"type":"Feature","properties":{"name":"Bern","size":3},"geometry":{"type":"Point","coordinates":[7.45,46.95]}},
  {"type":"Feature","properties":{"name":"Lake"},"geometry":{"type":"LineString","coordinates":[[6,46],[7,46.5]]}}
]})";

class FeatureBuffer : public CameraFixture {
 protected:
  Script Unpack(const Script& buffer) { return globe.Call("UncompressBufferToFeatures", buffer); }
};

TEST_F(FeatureBuffer, UnpacksLooseFeaturesThatALayerCanTake) {
  const Script features = Unpack(Bytes(Deflated(kTwoPlaces)));
  ASSERT_NE(features, kNull);
  ASSERT_EQ(features["Count"].Number(), 2);
  const Script bern = features.Call("Item", 0);
  EXPECT_EQ(bern["Name"].Text(), "Bern");
  EXPECT_EQ(bern["Geometry"]["X"].Number(), 7.45);
  EXPECT_EQ(features.Call("Item", 1)["Name"].Text(), "Lake");
  // Loose, so the memory layer takes it as it is, not a copy.
  const Script memory = globe["MemoryLayer"];
  ASSERT_NE(memory.Call("AddFeature", bern), kNull);
  // The ID given on adding shows in the page's own object and matches the one in the layer, so
  // both are the same feature.
  EXPECT_NE(bern["ID"].Number(), 0);
  EXPECT_EQ(memory.Call("GetFeatureByIndex", 0)["ID"], bern["ID"]);
}

TEST_F(FeatureBuffer, AnythingButAWholeBufferOfGeoJsonGivesNull) {
  const std::string packed = Deflated(kTwoPlaces);
  // First come values that are no byte buffer, among them the right bytes passed as text. Then
  // come buffers that fail at each stage: empty, no zlib stream, a stream cut in half, a whole
  // stream of unfinished JSON, and one of text that is no JSON.
  const Script refused[] = {kNull,
                            kUndefined,
                            12.0,
                            std::string(packed),
                            Array({Array({1.0, 2.0}), Array({3.0, 4.0})}),
                            Bytes(""),
                            Bytes("not a zlib stream"),
                            Bytes(packed.substr(0, packed.size() / 2)),
                            Bytes(Deflated(R"({"type":"FeatureCollection","features":[)")),
                            Bytes(Deflated("plain text"))};
  for (const Script& buffer : refused) EXPECT_EQ(Unpack(buffer), kNull) << buffer;
}

TEST_F(FeatureBuffer, ABombIsRefusedWithinTheBound) {
  const std::string bomb = DeflatedBomb(4 * KyC::kMaxFeatureText);
  // The buffer stays under 1 MiB although it unpacks to four times the bound, so its own size
  // gives no warning and the limit has to hold while unpacking.
  ASSERT_LT(bomb.size(), 1u << 20);
  EXPECT_EQ(Unpack(Bytes(bomb)), kNull);
  // Just within the bound is a buffer like any other.
  EXPECT_EQ(Unpack(Bytes(DeflatedBomb(KyC::kMaxFeatureText / 2)))["Count"].Number(), 0);
}

TEST(FeatureBufferCount, MoreBytesThanAnIntCountsAreRefusedUnread) {
  const std::uint8_t byte = 0x78;
  // The sum is made in 64 bits, as it would overflow an int. There is one real byte behind the
  // pointer, so the count alone must lead to the refusal, before anything is read.
  EXPECT_FALSE(KyC::UncompressBufferToFeatureList(&byte, std::uint64_t{INT_MAX} + 1));
}

}  // namespace
