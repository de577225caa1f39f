#include "plugin/host/orvane_plugin_api.h"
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
}
