#pragma once

#include "engine/common/raw_data.h"
#include "engine/render/renderer.h"

namespace KyC {

// What lies below the ground, for when the ground can be seen through.
class KyUnderGroundFloor : public KyRenderer {
 public:
  void SetFloorImage(KyRawDataPtr image) {
    Change(image_, std::move(image));
    Change(imageFile_, {});
  }
  // The file need not exist. It takes the place of the image above when it does.
  void SetFloorImage(const KyString& path) { Change(imageFile_, path); }

 private:
  KyRawDataPtr image_;
  KyString imageFile_;
};

}  // namespace KyC
