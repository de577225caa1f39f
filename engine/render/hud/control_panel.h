#pragma once

#include <array>

#include "engine/common/sphere_math.h"
#include "engine/device/texture.h"
#include "engine/render/hud/hud_control.h"

namespace KyC {

// The compass, pan pad and zoom bar in the top right corner.
class KyControlPanel : public KyHudControl {
 public:
  // In the order that SetControlImage takes them.
  enum Image {
    kCompass,
    kCompassLit,
    kPad,
    kPadUpLit,
    kPadRightLit,
    kPadDownLit,
    kPadLeftLit,
    kZoomBar,
    kZoomInLit,
    kZoomOutLit,
    kKnob,
    kKnobLit,
    kImageCount
  };
  void SetControlImage(const std::array<KyRawDataPtr, kImageCount>& images);

  Type GetType() const override { return kControlPanel; }

  bool Contains(const KyRenderArgs& args, const KyPoint2i& pixel) const override;
  void OnMouseDown(const KyRenderArgs& args, const KyPoint2i& pixel) override;
  void OnMouseUp(const KyRenderArgs& args, const KyPoint2i& pixel) override;
  void OnMouseMove(const KyRenderArgs& args, const KyPoint2i& pixel) override;
  void OnMouseOut() override { Change(active_, std::nullopt); }

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  void Operate(const KyRenderArgs& args, const KyPoint2i& pixel);

  std::array<KyTexture, kImageCount> images_;
  std::optional<Image> active_;  // the part that is pointed at or held, named by the image that lights it

  struct Press {
    KyPoint2i pixel;
    double heading;
    bool dragged = false;
  };
  std::optional<Press> press_;
};

}  // namespace KyC
