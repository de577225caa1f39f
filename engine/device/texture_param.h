#pragma once

#include "engine/common/image.h"

namespace KyC {

// An image, and how it is laid on a surface.
class KyTextureParam {
 public:
  // What a U or V size counts: repeats across the whole surface, or the metres that one repeat covers.
  enum class SizeType { kRepeats = 0, kMetres = 1 };

  void SetImageDataDirectly(KyImagePtr image) { image_ = std::move(image); }
  const KyImagePtr& GetImageData() const { return image_; }

  double uSize = 1;
  double vSize = 1;
  SizeType uSizeType = SizeType::kRepeats;
  SizeType vSizeType = SizeType::kRepeats;
  bool mipmaps = false;

 private:
  KyImagePtr image_;
};

}  // namespace KyC
