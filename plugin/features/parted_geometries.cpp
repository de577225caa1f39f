#include "plugin/features/parted_geometries.h"

#include "engine/common/sphere_math.h"
#include "plugin/binding/text.h"
#include "plugin/values/color.h"
#include "plugin/values/point3ds.h"

namespace {

using Parted = KyC::KyPartedGeometry;
using Polygon = KyC::KyGeoPolygon3D;
using Polyline = KyC::KyGeoPolyline3D;
using Water = KyC::KyGeoWater;

int AddPart(Parted& geometry, KyC::KyPath part) {
  return geometry.AddSub(std::move(part)) ? geometry.GetSubCount() - 1 : -1;
}

std::optional<KyC::KyPath> Item(Parted& geometry, int index) {
  if (index < 0 || index >= geometry.GetSubCount()) return std::nullopt;
  return geometry.GetParts()[index];
}

// A conversion that fails gives an empty geometry.
template <class From, class To, bool (From::*kConvert)(To&) const>
KyC::KyRef<To> Convert(From& geometry) {
  auto converted = KyC::MakeRef<To>();
  (geometry.*kConvert)(*converted);
  return converted;
}

KyC::KyRef<Polyline> GetSegment(Polyline& line, double start, double end) {
  return line.GetSegment(start, end, 0, KyC::kEarthRadius, false);
}

template <class Names>
Names& DeclareParts(Names& names) {
  return names.Method("AddPart", &AddPart, FB::WhenAbsent(-1))
      .Method("RemovePart", &Parted::DelSub)
      .Method("RemoveAllParts", &Parted::Clear)
      .Method("InsertPart", &Parted::InsertSub)
      .Method("SetAltitude", &Parted::SetAltitude)
      .Method("Item", &Item)
      .WriteIgnored("PartCount", &Parted::GetSubCount);
}

}  // namespace

void KyAGeoPolyline3DAPI::Declare(Names& names) {
  DeclareParts(names)
      .Method("Reverse", &Polyline::Reverse)
      .Method("ConvertToGeoPolygon3D", &Convert<Polyline, Polygon, &Polyline::ConvertToGeoPolygon3D>)
      .Method("CreateBuffer", &Polyline::CreateBuffer)
      .Method("GetSpaceLength", &Polyline::GetSpaceLength)
      .Method("GetSegment", &GetSegment)
      .Method("GetSegment1", &Polyline::GetSegment);
}

void KyAGeoPolygon3DAPI::Declare(Names& names) {
  DeclareParts(names)
      .Method("ConvertToGeoWater", &Convert<Polygon, Water, &Polygon::ConvertToGeoWater>)
      .Method("ConvertToGeoPolyline3D", &Convert<Polygon, Polyline, &Polygon::ConvertToGeoPolyline3D>);
}

void KyAGeoWaterAPI::Declare(Names& names) {
  names.Property("WaveSpeedX", &Water::GetWaveSpeedX, &Water::SetWaveSpeedX)
      .Property("WaveSpeedY", &Water::GetWaveSpeedY, &Water::SetWaveSpeedY)
      .Property("WaveWidth", &Water::GetWaveWidth, &Water::SetWaveWidth)
      .Property("WaterColor", &Water::GetWaterColor, &Water::SetWaterColor)
      .Property("ReflectColor", &Water::GetReflectColor, &Water::SetReflectColor)
      .Property("RefractColor", &Water::GetRefractColor, &Water::SetRefractColor)
      .Property("LightType", &Water::GetLightType, &Water::SetLightType)
      .Property("ReflectSky", &Water::IsReflectSky, &Water::SetReflectSky)
      .Property("UseWaveLOD", &Water::IsUseWaveLOD, &Water::SetUseWaveLOD)
      .Property("WaveNormalImage", &Water::GetWaveNormalImage, &Water::SetWaveNormalImage)
      .Property("WaveDuDvImage", &Water::GetWaveDuDvImage, &Water::SetWaveDuDvImage);
}
