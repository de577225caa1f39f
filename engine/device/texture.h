#pragma once

#include <functional>

#include "engine/common/image.h"
#include "engine/common/raw_data.h"
#include "engine/device/gl_objects.h"

namespace KyC {

// An image on the GPU, with mip-maps. It keeps the way to get its pixels rather than the pixels: they are
// made when it is first drawn, and again after the context was lost. Without pixels it is plain grey.
class KyTexture {
 public:
  enum class Wrap { kNone, kEastWest, kBoth };
  using Source = std::function<KyImagePtr()>;

  KyTexture() = default;
  explicit KyTexture(Source source, Wrap wrap = Wrap::kNone) : source_(std::move(source)), wrap_(wrap) {}
  explicit KyTexture(KyRawDataPtr imageFile, Wrap wrap = Wrap::kNone);

  // For an image that is drawn at about its own size, and so is quicker without them.
  static KyTexture WithoutMipmaps(Source source);

  bool HasSource() const { return static_cast<bool>(source_); }
  void Bind(KyGlContext& context, int unit);

 private:
  void Upload(const KyImageData& image) const;

  Source source_;
  Wrap wrap_ = Wrap::kNone;
  bool mipmaps_ = true;
  KyGlObject texture_;
};

}  // namespace KyC
