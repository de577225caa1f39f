/*
 * Adds moving waves, colours and light settings to a polygon. The setters pass the member and the
 * new value to Change and check no range themselves, so code that reads the values must cope with
 * what it finds. Fields pairs names with members for a visitor, the polygon's own first.
 */
#pragma once

#include "engine/feature/geometry/polygon.h"

namespace KyC {

// A polygon with waves, which move from the start.
class KyGeoWater : public KyKind<KyGeoWater, KyGeoPolygon3D, KyGeometry::Type::kWater> {
 public:
  // Any other light type is lit and glitters.
  static constexpr int kMatte = 1;
  static constexpr int kUnlit = 2;

  KyGeoWater() { Play(); }

  float GetWaveSpeedX() const { return waveSpeedX_; }
  void SetWaveSpeedX(float value) { Change(waveSpeedX_, value); }
  float GetWaveSpeedY() const { return waveSpeedY_; }
  void SetWaveSpeedY(float value) { Change(waveSpeedY_, value); }
  float GetWaveWidth() const { return waveWidth_; }
  void SetWaveWidth(float value) { Change(waveWidth_, value); }
  const KyColor3& GetWaterColor() const { return waterColor_; }
  void SetWaterColor(const KyColor3& value) { Change(waterColor_, value); }
  const KyColor3& GetReflectColor() const { return reflectColor_; }
  void SetReflectColor(const KyColor3& value) { Change(reflectColor_, value); }
  const KyColor3& GetRefractColor() const { return refractColor_; }
  void SetRefractColor(const KyColor3& value) { Change(refractColor_, value); }
  int GetLightType() const { return lightType_; }
  // Takes numbers besides the two constants; the default of 0 is one of those that are lit and
  // glitter.
  void SetLightType(int value) { Change(lightType_, value); }
  bool IsReflectSky() const { return reflectSky_; }
  void SetReflectSky(bool value) { Change(reflectSky_, value); }
  bool IsUseWaveLOD() const { return useWaveLOD_; }
  void SetUseWaveLOD(bool value) { Change(useWaveLOD_, value); }
  // Refers to the member itself, so a caller that needs the name for longer than the water lives
  // must copy it.
  const KyString& GetWaveNormalImage() const { return waveNormalImage_; }
  void SetWaveNormalImage(const KyString& value) { Change(waveNormalImage_, value); }
  const KyString& GetWaveDuDvImage() const { return waveDuDvImage_; }
  void SetWaveDuDvImage(const KyString& value) { Change(waveDuDvImage_, value); }

  static void Fields(auto&& visit) {
    // Without this call a visitor would miss what the polygon holds. A new member needs a line of
    // its own below for the same reason.
    KyGeoPolygon3D::Fields(visit);
    visit("waveSpeedX", &KyGeoWater::waveSpeedX_);
    visit("waveSpeedY", &KyGeoWater::waveSpeedY_);
    visit("waveWidth", &KyGeoWater::waveWidth_);
    visit("waterColor", &KyGeoWater::waterColor_);
    visit("reflectColor", &KyGeoWater::reflectColor_);
    visit("refractColor", &KyGeoWater::refractColor_);
    visit("lightType", &KyGeoWater::lightType_);
    visit("reflectSky", &KyGeoWater::reflectSky_);
    visit("useWaveLOD", &KyGeoWater::useWaveLOD_);
    visit("waveNormalImage", &KyGeoWater::waveNormalImage_);
    visit("waveDuDvImage", &KyGeoWater::waveDuDvImage_);
  }

 private:
  float waveSpeedX_ = 0.6f;  // metres a second, eastward
  float waveSpeedY_ = 0.3f;
  // At 0.6 metres a second, the waves cross this width in about 33 seconds.
  float waveWidth_ = 20;  // the metres that the wave images cover
  // Gives a fourth component, which the two colours below leave to the default of KyColor3.
  KyColor3 waterColor_{0.05f, 0.33f, 0.5f, 0.92f};
  KyColor3 reflectColor_{0.75f, 0.87f, 1};
  KyColor3 refractColor_{0.1f, 0.5f, 0.55f};
  int lightType_ = 0;
  bool reflectSky_ = true;
  bool useWaveLOD_ = true;
  KyString waveNormalImage_;  // empty for the engine's own
  KyString waveDuDvImage_;
};

}  // namespace KyC
