#pragma once

// The control panel's measures in CSS pixels. The pack builder paints its images to the same ones.
namespace KyC::ControlPanelLayout {

inline constexpr double kMargin = 14;  // to the window's top and right edges

// The compass is a ring round the pad. Both images are squares of the dial's size.
inline constexpr double kDialSize = 84;
inline constexpr double kCompassRadius = 40;
inline constexpr double kPadRadius = 25;

// The zoom bar hangs below the dial: a square button at each end, and the knob's track between them.
inline constexpr double kBarGap = 8;
inline constexpr double kBarWidth = 28;
inline constexpr double kBarHeight = 140;
inline constexpr double kTrackLength = 70;
inline constexpr double kKnobSize = 20;

}  // namespace KyC::ControlPanelLayout
