#pragma once

// What the resource pack holds. The pack builder writes these names and the plug-in asks for them.
namespace KyC::PackImages {

inline constexpr const char* kBackground = "background";
inline constexpr const char* kWaterDuDv = "water_dudv";
inline constexpr const char* kWaterNormal = "water_normal";
inline constexpr const char* kDigBody = "dig_body";
inline constexpr const char* kDigBottom = "dig_bottom";
inline constexpr const char* kRiseUpIcon = "rise_up";
inline constexpr const char* kRiseDownIcon = "rise_down";
inline constexpr const char* kNode = "node";
inline constexpr const char* kParticle = "particle";
inline constexpr const char* kUnderGroundFloor = "underground_floor";
inline constexpr const char* kStar = "star";
inline constexpr const char* kClouds = "clouds";
inline constexpr const char* kFont = "font";

inline constexpr const char* kSkyUp = "sky_up";
inline constexpr const char* kSkyLeft = "sky_left";
inline constexpr const char* kSkyFront = "sky_front";
inline constexpr const char* kSkyRight = "sky_right";
inline constexpr const char* kSkyBack = "sky_back";
inline constexpr const char* kSkyDown = "sky_down";

// The control panel's twelve. A "lit" image is laid over the plain one while the pointer is on that part.
inline constexpr const char* kZoomBar = "control_01_zoom_bar";
inline constexpr const char* kPad = "control_02_pad";
inline constexpr const char* kPadUpLit = "control_03_pad_up_lit";
inline constexpr const char* kPadRightLit = "control_04_pad_right_lit";
inline constexpr const char* kPadDownLit = "control_05_pad_down_lit";
inline constexpr const char* kPadLeftLit = "control_06_pad_left_lit";
inline constexpr const char* kCompass = "control_07_compass";
inline constexpr const char* kZoomInLit = "control_08_zoom_in_lit";
inline constexpr const char* kZoomOutLit = "control_09_zoom_out_lit";
inline constexpr const char* kKnob = "control_10_knob";
inline constexpr const char* kKnobLit = "control_11_knob_lit";
inline constexpr const char* kCompassLit = "control_12_compass_lit";

}  // namespace KyC::PackImages
