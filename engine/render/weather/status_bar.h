#pragma once

#include <array>
#include <optional>

#include "engine/common/points.h"
#include "engine/device/view.h"
#include "engine/feature/styles/text_style.h"
#include "engine/render/renderer.h"

namespace KyC {

// A bar along the bottom of the window that tells where the pointer is over the ground and how high the eye
// is. Hidden at first.
class KyStatusBar : public KyRenderer {
 public:
  // Its texts, by index. The eye's altitude keeps to the bar's end; the others follow from its start.
  enum Item { kLongitude, kLatitude, kGroundHeight, kEyeAltitude, kItemCount };

  KyStatusBar();

  bool IsDMSCoord() const { return dms_; }
  void SetDMSCoord(bool dms) { Change(dms_, dms); }
  float GetHeight() const { return height_; }  // CSS pixels
  void SetHeight(float height) { Change(height_, height); }
  int GetPixelsBetweenTextItem() const { return gap_; }
  void SetPixelsBetweenTextItem(int pixels) { Change(gap_, pixels); }
  int GetTextToStartPixels() const { return startMargin_; }
  void SetTextToStartPixels(int pixels) { Change(startMargin_, pixels); }
  int GetTextToEndPixels() const { return endMargin_; }
  void SetTextToEndPixels(int pixels) { Change(endMargin_, pixels); }
  KyTextStyle* GetTextStyle() { return &textStyle_; }
  // Null leaves the style as it is.
  void SetTextStyleCopy(const KyTextStyle* style);
  // An index of no item is never visible, and cannot be made so.
  bool GetTextVisible(int index) const;
  void SetTextVisible(int index, bool visible);

  // Where the pointer is in the window; nothing once it has left.
  void SetPointer(std::optional<KyPoint2i> pixel);

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  std::array<KyString, kItemCount> TextsFor(const KyView& view, const KyGroundShape& shape) const;

  bool dms_ = true;
  float height_ = 24;
  int gap_ = 16;
  int startMargin_ = 10;
  int endMargin_ = 10;
  KyTextStyle textStyle_;
  std::array<bool, kItemCount> textVisible_{true, true, true, true};
  std::optional<KyPoint2i> pointer_;
};

}  // namespace KyC
