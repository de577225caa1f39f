#include "plugin/scene/ocean.h"

#include "plugin/binding/text.h"
#include "plugin/values/point3d.h"

namespace {

using Ocean = KyC::KyOceanRenderer;
using KyC::KyPoint3d;
using KyC::KyString;

// Scripts are not told whether a name was known: these answer nothing.
void AddShipWake(Ocean& ocean, const KyString& name, const KyPoint3d& position, bool shown, double heading,
                 double speed, double length, double width) {
  ocean.AddShipWake(name, position, shown, heading, speed, length, width);
}

void AddRotorWash(Ocean& ocean, const KyString& name, const KyPoint3d& position, double radius,
                  int strength) {
  ocean.AddRotorWash(name, position, radius, strength);
}

void RemoveShipWake(Ocean& ocean, const KyString& name) { ocean.RemoveShipWake(name); }
void RemoveRotorWash(Ocean& ocean, const KyString& name) { ocean.RemoveRotorWash(name); }

}  // namespace

void KyAOcean::Declare(Names& names) {
  names.Method("RemoveAllShipWake", &Ocean::RemoveAllShipWake)
      .Method("RemoveAllRotorWash", &Ocean::RemoveAllRotorWash)
      .Method("AddShipWake", &AddShipWake, kConvertText)
      .Method("AddRotorWash", &AddRotorWash, kConvertText)
      .Method("RemoveShipWake", &RemoveShipWake, kConvertText)
      .Method("RemoveRotorWash", &RemoveRotorWash, kConvertText)
      .Method("UpdateShipWake", &Ocean::UpdateShipWake, kConvertText)
      .Method("UpdateRotorWash", &Ocean::UpdateRotorWash, kConvertText)
      .Property("Visible", &Ocean::IsVisible, &Ocean::SetVisible);
}
