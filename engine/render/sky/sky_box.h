#pragma once

#include "engine/device/texture.h"
#include "engine/render/renderer.h"

namespace KyC {

// Six pictures of a sky, round the eye, facing the points of the compass there. Hidden at first.
class KySkyBox : public KyRenderer {
 public:
  KySkyBox() { SetVisible(false); }

  void SetUPImage(KyRawDataPtr image) { SetFace(kUp, std::move(image)); }
  void SetLFImage(KyRawDataPtr image) { SetFace(kLeft, std::move(image)); }
  void SetFRImage(KyRawDataPtr image) { SetFace(kFront, std::move(image)); }
  void SetRTImage(KyRawDataPtr image) { SetFace(kRight, std::move(image)); }
  void SetBKImage(KyRawDataPtr image) { SetFace(kBack, std::move(image)); }
  void SetDNImage(KyRawDataPtr image) { SetFace(kDown, std::move(image)); }

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  enum Face { kUp, kLeft, kFront, kRight, kBack, kDown, kFaceCount };

  void SetFace(Face face, KyRawDataPtr image) {
    faces_[face] = KyTexture(std::move(image));
    Changed();
  }

  KyTexture faces_[kFaceCount];
};

}  // namespace KyC
