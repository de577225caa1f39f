/*
 * Opens a glTF model, as text or in its binary form, and hands out its buffer views and images on
 * demand. The constructor separates the chunks, and Describe gives the library the descriptive
 * sections while keeping the sources of buffers and images here. GetBufferView and GetImage load
 * those sources at first use, through Fetch where they have a URI. What was loaded is kept and
 * counted against one shared limit.
 */
#include "engine/feature/model/gltf_file.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/common/file.h"

namespace KyC::Gltf {
namespace {

using Json = nlohmann::json;

constexpr int kMaxNesting = 64;
// For all buffers and decoded images together, since a small file can name a large one many times.
constexpr size_t kMaxBytesHeld = 512 << 20;
// The library gets no others: it would read every buffer and image, and trust their offsets.
constexpr const char* kDescribedSections[] = {"accessors", "asset",   "bufferViews", "materials",
                                              "meshes",    "nodes",   "samplers",    "scene",
                                              "scenes",    "textures"};

// Sizes from the GLB format; a chunk's header is its length and then its type, 4 bytes each.
constexpr size_t kGlbHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;

// Takes one chunk off the front of `rest`.
std::string_view TakeChunk(std::string_view& rest) {
  Require(rest.size() >= kChunkHeaderSize, "it is cut short");
  std::uint32_t length = 0;
  std::memcpy(&length, rest.data(), sizeof length);
  // The check above keeps this subtraction from wrapping.
  Require(length <= rest.size() - kChunkHeaderSize, "it is cut short");
  const std::string_view chunk = rest.substr(kChunkHeaderSize, length);
  rest.remove_prefix(kChunkHeaderSize + length);
  return chunk;
}

bool IsNestedWithin(const Json& json, int levels) {
  if (!json.is_structured()) return true;
  // Testing the level first also bounds this function's own recursion. With one level, [1] passes
  // and [[1]] does not.
  return levels > 0 && std::all_of(json.begin(), json.end(),
                                   [&](const Json& member) { return IsNestedWithin(member, levels - 1); });
}

std::string PercentDecoded(std::string_view uri) {
  std::string text;
  for (size_t i = 0; i < uri.size(); ++i) {
    const char* digits = uri.data() + i + 1;
    unsigned char code = 0;
    // Needs two hex digits: "%20" becomes a space, while "%2" at the end and "%zz" stay as they
    // are.
    const bool escaped = uri[i] == '%' && i + 2 < uri.size() &&
                         std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2;
    text += escaped ? static_cast<char>(code) : uri[i];
    if (escaped) i += 2;
  }
  return text;
}

// A model may name the files around it, but no other host or drive.
std::optional<std::string> ReadBeside(const std::string& modelPath, const std::string& uri) {
  const std::string name = PercentDecoded(uri);
  // Tested after decoding, so that "%2Fname" counts as a full path just like "/name".
  Require(name.find_first_of("/\\") != 0 && name.find(':') == std::string::npos,
          "it names a file by a full path");
  // Without a separator, npos + 1 wraps to 0 and the folder is empty.
  return KyFile::Read(modelPath.substr(0, modelPath.find_last_of("/\\") + 1) + name);
}

std::string DecodeDataUri(const std::string& uri) {
  std::vector<unsigned char> bytes;
  std::string mimeType;
  Require(tinygltf::DecodeDataURI(&bytes, mimeType, uri, 0, false), "a data URI is damaged");
  return {bytes.begin(), bytes.end()};
}

}  // namespace

File::File(std::string_view bytes, KyString path) : path_(std::move(path)) {
  if (bytes.starts_with("glTF")) {
    std::string_view chunks = bytes.substr(std::min(kGlbHeaderSize, bytes.size()));
    bytes = TakeChunk(chunks);
    // Chunks are told apart by their order, not by their type: first the JSON, then the binary
    // data.
    if (!chunks.empty()) binaryChunk_ = TakeChunk(chunks);
  }
  Describe(bytes);
}

void File::Describe(std::string_view json) {
  // Parsing without exceptions yields a discarded value for damaged text, which the next check
  // refuses.
  Json whole = Json::parse(json, nullptr, false);
  Require(whole.is_object(), "it is not glTF");
  Require(IsNestedWithin(whole, kMaxNesting), "it is nested too deeply");
  for (const auto& [section, sources] : {std::pair{"buffers", &buffers_}, {"images", &images_}}) {
    for (const Json& entry : whole[section]) {
      // -1 stands for a missing view. Clamping as a double keeps the cast in range: 1e20 becomes
      // INT_MAX.
      const double view = std::clamp<double>(entry.value("bufferView", -1.0), -1, INT_MAX);
      sources->push_back({entry.value("uri", ""), static_cast<int>(view)});
    }
  }
  // One slot for each buffer, so an index that passes At for buffers_ also fits here.
  bufferBytes_.resize(buffers_.size());

  Json described = Json::object();
  for (const char* section : kDescribedSections) {
    if (whole.contains(section)) described[section] = std::move(whole[section]);
  }
  const std::string text = described.dump();
  std::string error;
  std::string warning;
  const bool understood = tinygltf::TinyGLTF().LoadASCIIFromString(
      &description_, &error, &warning, text.data(), static_cast<unsigned>(text.size()), "");
  Require(understood, ("it is damaged: " + error.substr(0, error.find('\n'))).c_str());
  Require(description_.asset.version.starts_with("2."), "it is not glTF 2");
}

std::optional<std::string_view> File::Fetch(const std::string& uri) {
  // A failed read is remembered as well, so a missing file is not tried again.
  const auto [entry, isNew] = fetched_.try_emplace(uri);
  std::optional<std::string>& bytes = entry->second;
  if (isNew) {
    Require(bytesHeld_ < kMaxBytesHeld, "it is too large");
    bytes = uri.starts_with("data:") ? DecodeDataUri(uri) : ReadBeside(path_.Bytes(), uri);
    if (bytes) bytesHeld_ += bytes->size();
  }
  // The view points into the kept entry, which must stay as long as views are in use.
  return bytes;
}

std::string_view File::GetBufferView(int index) {
  const tinygltf::BufferView& view = At(description_.bufferViews, index);
  const std::string& uri = At(buffers_, view.buffer).uri;
  std::optional<std::string_view>& buffer = bufferBytes_[view.buffer];
  // A buffer without a URI is the binary chunk.
  if (!buffer) buffer = uri.empty() ? binaryChunk_ : Fetch(uri);
  Require(buffer.has_value(), "");
  // The offset comes first so that the subtraction can't wrap. In a buffer of 100 bytes, offset 90
  // with length 20 fails, as 10 are left.
  Require(view.byteOffset <= buffer->size() && view.byteLength <= buffer->size() - view.byteOffset,
          "a buffer view reaches beyond its buffer");
  return buffer->substr(view.byteOffset, view.byteLength);
}

KyImagePtr File::GetImage(int index) {
  const Source& source = At(images_, index);
  const auto [entry, isNew] = decoded_.try_emplace(index);
  KyImagePtr& image = entry->second;
  // A null image from an earlier failure is returned here too, without decoding again.
  if (!isNew) return image;

  Require(bytesHeld_ < kMaxBytesHeld, "it is too large");
  const auto bytes = source.uri.empty() ? GetBufferView(source.bufferView) : Fetch(source.uri);
  if (bytes) image = KyImgUtility::LoadImageData(*bytes, path_ + "#" + std::to_string(index), false);
  // Decoded pixels count in addition to the encoded bytes that Fetch has counted.
  if (image) bytesHeld_ += image->pixels.size();
  return image;
}

}  // namespace KyC::Gltf
