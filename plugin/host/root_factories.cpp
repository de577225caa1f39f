#include "plugin/animation/ani_effects.h"
#include "plugin/animation/ani_objects.h"
#include "plugin/animation/animation_pages.h"
#include "plugin/animation/route.h"
#include "plugin/animation/time_line.h"
#include "plugin/data/field_defn.h"
#include "plugin/features/composite_geometries.h"
#include "plugin/features/effect_geometries.h"
#include "plugin/features/entity_geometries.h"
#include "plugin/features/feature.h"
#include "plugin/features/label.h"
#include "plugin/features/parted_geometries.h"
#include "plugin/features/point_geometries.h"
#include "plugin/host/orvane_plugin_api.h"
#include "plugin/hud/hud_controls.h"
#include "plugin/particles/particle_effectors.h"
#include "plugin/particles/particle_emitters.h"
#include "plugin/styles/arrow_style.h"
#include "plugin/styles/entity_style.h"
#include "plugin/styles/extrude_style.h"
#include "plugin/styles/label_style.h"
#include "plugin/styles/polygon_styles.h"
#include "plugin/styles/text_style.h"
#include "plugin/values/calendar_time.h"
#include "plugin/values/camera_state.h"
#include "plugin/values/color.h"
#include "plugin/values/geo_bbox.h"
#include "plugin/values/int_array.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3ds.h"
#include "plugin/values/rect2d.h"

namespace {

using Root = OrvanePluginAPI;

KyC::KyTime CreateTime(Root&, int year, int month, int day, int hour, int minute, int second) {
  return {year, month, day, hour, minute, second};
}

}  // namespace

void OrvanePluginAPI::DeclareFactories(Names& names) {
  names.Method("CreateCameraState", &Root::Create<KyACameraStateAPI>)
      .Method("CreateColorRGBA", &Root::Create<KyAColorRGBAAPI>)
      .Method("CreateGeoBBox", &Root::Create<KyAGeoBBoxAPI>)
      .Method("CreateIntArray", &Root::Create<KyAIntArrayAPI>)
      .Method("CreatePoint2d", &Root::Create<KyAPoint2dAPI>)
      .Method("CreatePoint3d", &Root::Create<KyAPoint3dAPI>)
      .Method("CreatePoint3ds", &Root::Create<KyAPoint3dsAPI>)
      .Method("CreateRect2d", &Root::Create<KyARect2dAPI>)
      .Method("CreateTime", &CreateTime);

  names.Method("CreateFeature", &Root::Create<KyAFeatureAPI>)
      .Method("CreateFeatureFolder", &Root::Create<KyAFeatureFolderAPI>)
      .Method("CreateFeatures", &Root::Create<KyAFeaturesAPI>)
      .Method("CreateLabel", &Root::Create<KyALabelAPI>)
      .Method("CreateFieldDefn", &Root::Create<KyAFieldDefnAPI>)
      .Method("CreateGeoDynamicMarker", &Root::Create<KyAGeoDynamicMarkerAPI>)
      .Method("CreateGeoDynamicPoint3D", &Root::Create<KyAGeoDynamicPoint3DAPI>)
      .Method("CreateGeoDynamicRoute", &Root::Create<KyAGeoDynamicRouteAPI>)
      .Method("CreateGeoGroundOverlay", &Root::Create<KyAGeoGroundOverlayAPI>)
      .Method("CreateGeoMarker", &Root::Create<KyAGeoMarkerAPI>)
      .Method("CreateGeoModel", &Root::Create<KyAGeoModelAPI>)
      .Method("CreateGeoMultiGeometry", &Root::Create<KyAGeoMultiGeometryAPI>)
      .Method("CreateGeoPit", &Root::Create<KyAGeoPitAPI>)
      .Method("CreateGeoPoint3D", &Root::Create<KyAGeoPoint3DAPI>)
      .Method("CreateGeoPolygon3D", &Root::Create<KyAGeoPolygon3DAPI>)
      .Method("CreateGeoPolyline3D", &Root::Create<KyAGeoPolyline3DAPI>)
      .Method("CreateGeoWater", &Root::Create<KyAGeoWaterAPI>)
      .Method("CreateRoute", &Root::Create<KyARouteAPI>)
      .Method("CreateRoutePoint", &Root::Create<KyARoutePointAPI>);

  names.Method("CreateAnimationPages", &Root::Create<KyAAnimationPages>)
      .Method("CreateAnimationPage", &Root::Create<KyAAnimationPage>)
      .Method("CreateAniObjTimeLine", &Root::Create<KyAAniObjTimeLine>)
      .Method("CreateAniKeyFrame", &Root::Create<KyAAniKeyFrame>)
      .Method("CreateAniBreakPoint", &Root::Create<KyAAniBreakPoint>);

  names.Method("CreateArrowStyle", &Root::Create<KyAArrowStyleAPI>)
      .Method("CreateEntityStyle3D", &Root::Create<KyAEntityStyle3DAPI>)
      .Method("CreateExtrudeStyle", &Root::Create<KyAExtrudeStyleAPI>)
      .Method("CreateGeometryPointStyle3D", &Root::Create<KyAGeometryPointStyle3DAPI>)
      .Method("CreateIconPointStyle3D", &Root::Create<KyAIconPointStyle3DAPI>)
      .Method("CreateLabelStyle", &Root::Create<KyALabelStyleAPI>)
      .Method("CreateLineStyle3D", &Root::Create<KyALineStyle3DAPI>)
      .Method("CreateMarkerStyle3D", &Root::Create<KyAMarkerStyle3DAPI>)
      .Method("CreateModelPointStyle3D", &Root::Create<KyAModelPointStyle3DAPI>)
      .Method("CreatePipeJointParam", &Root::Create<KyAPipeJointParamAPI>)
      .Method("CreatePipeLineStyle3D", &Root::Create<KyAPipeLineStyle3DAPI>)
      .Method("CreatePointStyle3D", &Root::Create<KyAPointStyle3DAPI>)
      .Method("CreatePolygonStyle3D", &Root::Create<KyAPolygonStyle3DAPI>)
      .Method("CreateSimpleLineStyle3D", &Root::Create<KyASimpleLineStyle3DAPI>)
      .Method("CreateSimplePointStyle3D", &Root::Create<KyASimplePointStyle3DAPI>)
      .Method("CreateSimplePolygonStyle3D", &Root::Create<KyASimplePolygonStyle3DAPI>)
      .Method("CreateTextStyle", &Root::Create<KyATextStyleAPI>);

  names.Method("CreateParticleEmitter", &Root::Create<KyAParticleEmitterAPI>)
      .Method("CreatePointParticleEmitter", &Root::Create<KyAPointParticleEmitterAPI>)
      .Method("CreateRectParticleEmitter", &Root::Create<KyARectParticleEmitterAPI>)
      .Method("CreateBoxParticleEmitter", &Root::Create<KyABoxParticleEmitterAPI>)
      .Method("CreateRingParticleEmitter", &Root::Create<KyARingParticleEmitterAPI>)
      .Method("CreateSphereParticleEmitter", &Root::Create<KyASphereParticleEmitterAPI>)
      .Method("CreateParticleEffector", &Root::Create<KyAParticleEffectorAPI>)
      .Method("CreateColorParticleEffector", &Root::Create<KyAColorParticleEffectorAPI>)
      .Method("CreateScaleParticleEffector", &Root::Create<KyAScaleParticleEffectorAPI>)
      .Method("CreateIncreaseSizeParticleEffector", &Root::Create<KyAIncreaseSizeParticleEffectorAPI>)
      .Method("CreateRotParticleEffector", &Root::Create<KyARotParticleEffectorAPI>)
      .Method("CreateMoveParticleEffector", &Root::Create<KyAMoveParticleEffectorAPI>)
      .Method("CreateCentripParticleEffector", &Root::Create<KyACentripParticleEffectorAPI>)
      .Method("CreatePathParticleEffector", &Root::Create<KyAPathParticleEffectorAPI>)
      .Method("CreateDeflectorPlaneParticleEffector", &Root::Create<KyADeflectorPlaneParticleEffectorAPI>)
      .Method("CreateGeoParticle", &Root::Create<KyAGeoParticleAPI>)
      .Method("CreateGeoFX", &Root::Create<KyAGeoFXAPI>)
      .Method("CreateGeoSpark", &Root::Create<KyAGeoSparkAPI>)
      .Method("CreateGeoFountain", &Root::Create<KyAGeoFountainAPI>);

  names.Method("CreateHudButton", &Root::Create<KyAHudButtonAPI>)
      .Method("CreateHudPanel", &Root::Create<KyAHudPanelAPI>)
      .Method("CreateHudSliderBar", &Root::Create<KyAHudSliderBarAPI>);

  names.Method("CreateAniObject", &Root::Create<KyAAniObject>)
      .Method("CreateAniLayer", &Root::Create<KyAAniLayer>)
      .Method("CreateAniTerrain", &Root::Create<KyAAniTerrain>)
      .Method("CreateAniScene", &Root::Create<KyAAniScene>)
      .Method("CreateAniFeature", &Root::Create<KyAAniFeature>)
      .Method("CreateAniCamera", &Root::Create<KyAAniCamera>)
      .Method("CreateAniSun", &Root::Create<KyAAniSun>)
      .Method("CreateAniAudio", &Root::Create<KyAAniAudio>)
      .Method("CreateAniObjGroup", &Root::Create<KyAAniObjGroup>);

  names.Method("CreateAniEffect", &Root::Create<KyAAniEffect>)
      .Method("CreateAniEffectVisibility", &Root::Create<KyAAniEffectVisibility>)
      .Method("CreateAniEffectMove", &Root::Create<KyAAniEffectMove>)
      .Method("CreateAniEffectRot", &Root::Create<KyAAniEffectRot>)
      .Method("CreateAniEffectScale", &Root::Create<KyAAniEffectScale>)
      .Method("CreateAniEffectValueChange", &Root::Create<KyAAniEffectValueChange>)
      .Method("CreateAniEffectOpaqueChange", &Root::Create<KyAAniEffectOpaqueChange>)
      .Method("CreateAniEffectTimeChange", &Root::Create<KyAAniEffectTimeChange>)
      .Method("CreateAniEffectStyleChange", &Root::Create<KyAAniEffectStyleChange>)
      .Method("CreateAniEffectExtrudeStyleChange", &Root::Create<KyAAniEffectExtrudeStyleChange>)
      .Method("CreateAniEffectTerrainExtrude", &Root::Create<KyAAniEffectTerrainExtrude>)
      .Method("CreateAniEffectRoute", &Root::Create<KyAAniEffectRoute>)
      .Method("CreateAniEffectLineGrow", &Root::Create<KyAAniEffectLineGrow>)
      .Method("CreateAniEffectClipGrow", &Root::Create<KyAAniEffectClipGrow>)
      .Method("CreateAniEffectLabelChange", &Root::Create<KyAAniEffectLabelChange>)
      .Method("CreateAniEffectCameraStateChange", &Root::Create<KyAAniEffectCameraStateChange>)
      .Method("CreateAniEffectPlay", &Root::Create<KyAAniEffectPlay>)
      .Method("CreateAniEffectAudioVolumeChange", &Root::Create<KyAAniEffectAudioVolumeChange>);
}
