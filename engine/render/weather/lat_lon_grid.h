#pragma once

#include "engine/feature/styles/text_style.h"
#include "engine/render/renderer.h"

namespace KyC {

// Lines of latitude and longitude over the globe, as far apart as suits the eye's height, and their
// degrees written along the middle of the view.
class KyLatLonGrid : public KyRenderer {
 public:
  KyLatLonGrid();

  bool IsDMSCoord() const { return dms_; }
  void SetDMSCoord(bool dms) { Change(dms_, dms); }
  bool IsTextVisible() const { return textVisible_; }
  void SetTextVisible(bool visible) { Change(textVisible_, visible); }
  bool IsLineVisible() const { return lineVisible_; }
  void SetLineVisible(bool visible) { Change(lineVisible_, visible); }
  // Of the degrees in the labels, unless they are in minutes and seconds.
  int GetMaxDecimalPlace() const { return maxDecimalPlace_; }
  void SetMaxDecimalPlace(int places) { Change(maxDecimalPlace_, places); }

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  void DrawLines(KyRenderArgs& args, double spacing) const;
  void DrawLabels(KyRenderArgs& args, double spacing) const;

  bool dms_ = false;
  bool textVisible_ = true;
  bool lineVisible_ = true;
  int maxDecimalPlace_ = 3;  // as fine as the finest spacing
  KyTextStyle labelStyle_;
};

}  // namespace KyC
