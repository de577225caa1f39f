#pragma once

#include <optional>
#include <stdexcept>

#include "engine/common/image.h"
#include "engine/feature/model/gltf_library.h"

namespace KyC::Gltf {

// Ends the reading of a file; ReadGltf catches it. Without a reason, one has been reported already.
inline void Require(bool condition, const char* reason) {
  if (!condition) throw std::runtime_error(reason);
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
  Require(index >= 0 && index < std::ssize(list), "it refers to something that it does not have");
  return list[index];
}

// A .glb or .gltf file. Buffers and images are read only when they are asked for.
class File {
 public:
  // `bytes` must outlive it.
  File(std::string_view bytes, KyString path);

  const tinygltf::Model* operator->() const { return &description_; }

  std::string_view GetBufferView(int index);
  // Null, with the reason reported, for one that is missing or damaged.
  KyImagePtr GetImage(int index);

 private:
  // Where a buffer or an image is. With neither, a buffer is the binary chunk of a .glb file.
  struct Source {
    std::string uri;
    int bufferView;
  };

  void Describe(std::string_view json);
  std::optional<std::string_view> Fetch(const std::string& uri);

  KyString path_;
  std::string_view binaryChunk_;
  tinygltf::Model description_;
  std::vector<Source> buffers_;
  std::vector<Source> images_;
  std::vector<std::optional<std::string_view>> bufferBytes_;
  std::map<std::string, std::optional<std::string>> fetched_;
  std::map<int, KyImagePtr> decoded_;
  size_t bytesHeld_ = 0;
};

}  // namespace KyC::Gltf
