#pragma once

#include "framework/names.h"
#include "plugin/features/feature.h"
#include "plugin/features/parted_geometries.h"
#include "plugin/hud/hud_control.h"
#include "plugin/scene/layer.h"
#include "plugin/scene/terrains.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"
#include "plugin/values/rect2d.h"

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

inline constexpr EventOf<KyC::KyFeature*> kFeatureSelected{"onFireFeatureSelected"};
// The feature, and the pixel of the pointer.
inline constexpr EventOf<KyC::KyFeature*, KyC::KyPoint2i> kFeatureMouseOver{"onFireFeatureMouseOver"};
inline constexpr EventOf<KyC::KyFeature*, KyC::KyPoint2i> kFeatureMouseClick{"onFireFeatureMouseClick"};
inline constexpr EventOf<KyC::KyFeature*, KyC::KyPoint2i> kFeatureMouseInto{"onFireFeatureMouseInto"};
inline constexpr EventOf<KyC::KyFeature*, KyC::KyPoint2i> kFeatureMouseOut{"onFireFeatureMouseOut"};
inline constexpr EventOf<KyC::KyFeature*, KyC::KyPoint2i> kFeatureMouseHover{"onFireFeatureMouseHover"};
// The layer, the deleted feature's id, and how many features the layer has left.
inline constexpr EventOf<KyC::KyLayer*, std::int64_t, std::int64_t> kAfterKeyDownDeleteFeature{
    "onFireAfterKeyDownDeleteFeature"};

inline constexpr EventOf<KyC::KyLayer*> kAfterLayerAdd{"onFireAfterLayerAdd"};
inline constexpr EventOf<KyC::KyLayer*, int, int> kAfterLayerMove{"onFireAfterLayerMove"};
inline constexpr EventOf<int> kBeforeLayerRemove{"onFireBeforeLayerRemove"};
inline constexpr EventOf<> kAfterLayerRemove{"onFireAfterLayerRemove"};

inline constexpr EventOf<KyC::KyTerrain*> kAfterTerrainAdd{"onFireAfterTerrainAdd"};
inline constexpr EventOf<KyC::KyTerrain*, int, int> kAfterTerrainMove{"onFireAfterTerrainMove"};
inline constexpr EventOf<int> kBeforeTerrainRemove{"onFireBeforeTerrainRemove"};
inline constexpr EventOf<> kAfterTerrainRemove{"onFireAfterTerrainRemove"};

// What a scene server brought: each layer, each terrain, and then the whole scene.
inline constexpr EventOf<KyC::KyLayer*> kAfterNetLayerAdd{"onFireAfterNetLayerAdd"};
inline constexpr EventOf<KyC::KyTerrain*> kAfterNetTerrainAdd{"onFireAfterNetTerrainAdd"};
inline constexpr EventOf<> kAfterNetSceneAdd{"onFireAfterNetSceneAdd"};

inline constexpr EventOf<KyC::KyFeature*> kDrawAddFeature{"onFireDrawAddFeature"};
inline constexpr EventOf<KyC::KyGeoPolyline3D*> kTrackPolylineEnd{"onFireTrackPolylineEnd"};
inline constexpr EventOf<KyC::KyGeoPolygon3D*> kTrackPolygonEnd{"onFireTrackPolygonEnd"};
// The rectangle as a polygon, its bounds, and the corners that were clicked first and second.
inline constexpr EventOf<KyC::KyGeoPolygon3D*, KyC::KyRect2d, KyC::KyPoint3d, KyC::KyPoint3d> kTrackRectEnd{
    "onFireTrackRectEnd"};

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
                                            &kAfterTerrainAdd,
                                            &kAfterTerrainMove,
                                            &kBeforeTerrainRemove,
                                            &kAfterTerrainRemove,
                                            &kAfterNetLayerAdd,
                                            &kAfterNetTerrainAdd,
                                            &kAfterNetSceneAdd,
                                            &kFeatureSelected,
                                            &kFeatureMouseOver,
                                            &kFeatureMouseClick,
                                            &kFeatureMouseInto,
                                            &kFeatureMouseOut,
                                            &kFeatureMouseHover,
                                            &kAfterKeyDownDeleteFeature,
                                            &kDrawAddFeature,
                                            &kTrackPolylineEnd,
                                            &kTrackPolygonEnd,
                                            &kTrackRectEnd,
                                            &kHudControlMouseDown,
                                            &kHudControlMouseUp,
                                            &kHudControlMouseDbClick,
                                            &kHudControlMouseMove,
                                            &kHudControlMouseInto,
                                            &kHudControlMouseOut};

}  // namespace PageEvents
