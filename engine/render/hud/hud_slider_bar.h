#pragma once

#include "engine/render/hud/hud_widget.h"

namespace KyC {

// A knob on a bar, for a value from 0 at the bar's left end to 1 at its right.
class KyHudSliderBar : public KyHudWidget {
 public:
  static constexpr Type kType = kSliderBar;
  Type GetType() const override { return kType; }

  // In pixels, or else as a share of the window.
  float GetBarLength() const { return barLength_; }
  void SetBarLength(float value) { Change(barLength_, value); }
  bool IsBarLengthFixed() const { return barLengthFixed_; }
  void SetBarLengthFixed(bool value) { Change(barLengthFixed_, value); }
  // Kept as given.
  float GetSliderValue() const { return value_; }
  void SetSliderValue(float value) { Change(value_, value); }

 private:
  float barLength_ = 160;
  bool barLengthFixed_ = true;
  float value_ = 0;
};

}  // namespace KyC
