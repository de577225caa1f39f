#pragma once

#include "framework/names.h"
#include "plugin/hud/hud_control.h"
#include "plugin/scene/layer.h"

// The events that the root object fires to the page, with the types of their values.
namespace PageEvents {

using FB::EventOf;
using std::int16_t;

inline constexpr EventOf<> kTest{"ontest"};
inline constexpr EventOf<std::string, int> kEcho{"onecho"};
inline constexpr EventOf<int> kLoadCursor{"onFireLoadCursor"};

// Buttons, modifier, (the wheel's delta,) x, y.
inline constexpr EventOf<int16_t, int16_t, double, double> kSceneMouseMove{"onFireSceneMouseMove"};
inline constexpr EventOf<int16_t, int16_t, double, double> kSceneMouseDbClick{"onFireSceneMouseDbClick"};
inline constexpr EventOf<int16_t, int16_t, int16_t, double, double> kSceneMouseWheel{"onFireSceneMouseWheel"};

inline constexpr EventOf<int, int> kFlyOver{"onFireFlyOver"};
inline constexpr EventOf<> kCameraBeginMove{"onFireCameraBeginMove"};
inline constexpr EventOf<> kCameraBeginStop{"onFireCameraBeginStop"};
inline constexpr EventOf<> kBeforeSceneRender{"onFireBeforeSceneRender"};

inline constexpr EventOf<KyC::KyLayer*> kAfterLayerAdd{"onFireAfterLayerAdd"};
inline constexpr EventOf<KyC::KyLayer*, int, int> kAfterLayerMove{"onFireAfterLayerMove"};
inline constexpr EventOf<int> kBeforeLayerRemove{"onFireBeforeLayerRemove"};
inline constexpr EventOf<> kAfterLayerRemove{"onFireAfterLayerRemove"};

using HudControl = KyC::KyHudControl*;
inline constexpr EventOf<HudControl> kHudControlMouseDown{"onFireHudControlMouseDown"};
inline constexpr EventOf<HudControl> kHudControlMouseUp{"onFireHudControlMouseUp"};
inline constexpr EventOf<HudControl> kHudControlMouseDbClick{"onFireHudControlMouseDbClick"};
inline constexpr EventOf<HudControl> kHudControlMouseMove{"onFireHudControlMouseMove"};
inline constexpr EventOf<HudControl> kHudControlMouseInto{"onFireHudControlMouseInto"};
inline constexpr EventOf<HudControl> kHudControlMouseOut{"onFireHudControlMouseOut"};

inline constexpr const FB::Event* kAll[] = {&kTest,
                                            &kEcho,
                                            &kLoadCursor,
                                            &kSceneMouseMove,
                                            &kSceneMouseDbClick,
                                            &kSceneMouseWheel,
                                            &kFlyOver,
                                            &kCameraBeginMove,
                                            &kCameraBeginStop,
                                            &kBeforeSceneRender,
                                            &kAfterLayerAdd,
                                            &kAfterLayerMove,
                                            &kBeforeLayerRemove,
                                            &kAfterLayerRemove,
                                            &kHudControlMouseDown,
                                            &kHudControlMouseUp,
                                            &kHudControlMouseDbClick,
                                            &kHudControlMouseMove,
                                            &kHudControlMouseInto,
                                            &kHudControlMouseOut};

}  // namespace PageEvents
