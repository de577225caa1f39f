/*
 * Reads numbers of several stored types as doubles. The constructor picks a reader for the
 * component type and checks the whole range once, so that operator[] has just the index to check.
 */
#include "engine/feature/model/gltf_accessor.h"

#include <algorithm>

namespace KyC::Gltf {
namespace {

template <class T>
double Read(const char* bytes, bool normalized) {
  T stored;
  // Copied, because the bytes need not be aligned for T.
  std::memcpy(&stored, bytes, sizeof stored);
  const double value = stored;
  // Signed types reach one step below -1: -128 / 127 is about -1.008 and becomes -1. Floats ignore
  // the flag.
  return normalized && std::is_integral_v<T> ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

auto ReaderOf(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return &Read<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return &Read<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return &Read<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return &Read<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return &Read<std::uint32_t>;
    default:
      Require(componentType == TINYGLTF_COMPONENT_TYPE_FLOAT, "an accessor has an unknown type");
      return &Read<float>;
  }
}

}  // namespace

Accessor::Accessor(File& file, int index) {
  const tinygltf::Accessor& accessor = At(file->accessors, index);
  Require(accessor.bufferView >= 0 && !accessor.sparse.isSparse, "its meshes are compressed or sparse");
  count_ = accessor.count;
  normalized_ = accessor.normalized;
  read_ = ReaderOf(accessor.componentType);
  componentSize_ = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  components_ = tinygltf::GetNumComponentsInType(accessor.type);
  // An element must fit the dvec4 that operator[] fills, which shuts out the larger matrices.
  Require(components_ <= glm::dvec4::length(), "an accessor has an unknown type");

  const std::string_view view = file.GetBufferView(accessor.bufferView);
  const size_t elementSize = static_cast<size_t>(components_) * componentSize_;
  // A stride of 0 means that the elements are packed. GetBufferView has already checked the index
  // used here.
  stride_ = std::max(file->bufferViews[accessor.bufferView].byteStride, elementSize);
  bytes_ = view.substr(std::min(accessor.byteOffset, view.size()));
  // Three elements of 12 bytes at stride 16 need 44 bytes: (44 - 12) / 16 + 1 = 3. Dividing avoids
  // the overflow that a huge count times the stride could cause.
  Require(bytes_.size() >= elementSize && count_ <= (bytes_.size() - elementSize) / stride_ + 1,
          "an accessor reaches beyond its buffer view");
}

glm::dvec4 Accessor::operator[](size_t index) const {
  Require(index < count_, "an attribute has too few elements");
  glm::dvec4 element(0, 0, 0, 1);
  for (int i = 0; i < components_; ++i) {
    element[i] = read_(&bytes_[index * stride_ + static_cast<size_t>(i) * componentSize_], normalized_);
  }
  return element;
}

}  // namespace KyC::Gltf
