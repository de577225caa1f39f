#pragma once

#include <glm/vec3.hpp>

#include "engine/feature/geometry/entity.h"
#include "engine/feature/particles/particle_cloud.h"

namespace KyC {

// An effect of particles, simulated as time passes while it plays. It plays from the start, and stops taking
// steps once its emitters are done and its particles have died.
class KyGeoFX : public KyGeoEntity {
 public:
  KyGeoFX() { Play(); }

  // The emitters that it draws from, in order.
  virtual const KyPartList<KyParticleEmitter>& GetEmitterList() const = 0;

  bool IsUnderWay() const override;
  bool AdvancePlayTime(double seconds) override;

  // One for each emitter, in the same order, once time has passed.
  const std::vector<KyParticleCloud>& GetClouds() const { return clouds_; }
  int GetParticleCount() const;

 protected:
  void OnEmitterInserted(size_t index);
  void OnEmitterRemoved(size_t index);

 private:
  void Simulate(double to);
  // Particles that are independent of the geometry stay where they are when it moves.
  void KeepInPlace();

  std::vector<KyParticleCloud> clouds_;
  double simulatedTo_ = 0;  // seconds of play
  KyPoint3d lastPosition_;
};

// Particles from a list of emitters, each a copy that the geometry owns.
class KyGeoFXParticle : public KyKind<KyGeoFXParticle, KyGeoFX, KyGeometry::Type::kFXParticle> {
 public:
  const KyPartList<KyParticleEmitter>& GetEmitterList() const override { return emitters_; }

  // An index outside the list changes nothing, and reads as null.
  void AddEmitterCopy(const KyParticleEmitter& emitter);
  void InsertEmitterCopyAt(int index, const KyParticleEmitter& emitter);
  void RemoveEmitterByName(const KyString& name);
  void RemoveEmitterAt(int index);
  void RemoveAllEmitter();
  KyParticleEmitter* GetEmitterAt(int index) const;
  KyParticleEmitter* GetEmitterByName(const KyString& name) const;
  int GetEmitterCount() const { return static_cast<int>(emitters_.Items().size()); }

  static void Fields(auto&& visit) {
    KyGeoEntity::Fields(visit);
    visit("emitters", &KyGeoFXParticle::emitters_);
  }

 private:
  KyPartList<KyParticleEmitter> emitters_;
};

// Sparks that fly up, glow and fall, for ever while it plays. It has no settings of its own.
class KyGeoFXSpark : public KyKind<KyGeoFXSpark, KyGeoFX, KyGeometry::Type::kFXSpark> {
 public:
  const KyPartList<KyParticleEmitter>& GetEmitterList() const override;
};

// A fountain: jets of drops in steps of rings, from the widest and lowest to the tallest in the middle. Each
// step has its rays round the upright axis, and each ray its drops along the jet, which run for ever while it
// plays.
class KyGeoFountain : public KyKind<KyGeoFountain, KyGeoEntity, KyGeometry::Type::kFountain> {
 public:
  static constexpr int kMaxDrops = 20'000;

  KyGeoFountain() { Play(); }

  bool IsUnderWay() const override { return IsPlaying(); }
  // In metres east, north and up of the geometry, at the time of play.
  std::vector<glm::vec3> GetDropPlaces() const;

  int GetSteps() const { return steps_; }
  void SetSteps(int value) { Change(steps_, value); }
  int GetRaysPerStep() const { return raysPerStep_; }
  void SetRaysPerStep(int value) { Change(raysPerStep_, value); }
  int GetDropsPerRay() const { return dropsPerRay_; }
  void SetDropsPerRay(int value) { Change(dropsPerRay_, value); }
  const KyColor3& GetPointColor() const { return pointColor_; }
  void SetPointColor(const KyColor3& value) { Change(pointColor_, value); }
  // Metres across a drop.
  float GetPointSize() const { return pointSize_; }
  void SetPointSize(float value) { Change(pointSize_, value); }
  // Degrees up from level of the widest step's jets; the others rise toward upright.
  float GetAngleOfDeepestStep() const { return angleOfDeepestStep_; }
  void SetAngleOfDeepestStep(float value) { Change(angleOfDeepestStep_, value); }
  // Times the earth's gravity.
  float GetAccFactor() const { return accFactor_; }
  void SetAccFactor(float value) { Change(accFactor_, value); }
  // An image file; empty for the engine's own soft spot.
  const KyString& GetDropImage() const { return dropImage_; }
  void SetDropImage(const KyString& value) { Change(dropImage_, value); }

  static void Fields(auto&& visit) {
    KyGeoEntity::Fields(visit);
    visit("steps", &KyGeoFountain::steps_);
    visit("raysPerStep", &KyGeoFountain::raysPerStep_);
    visit("dropsPerRay", &KyGeoFountain::dropsPerRay_);
    visit("pointColor", &KyGeoFountain::pointColor_);
    visit("pointSize", &KyGeoFountain::pointSize_);
    visit("angleOfDeepestStep", &KyGeoFountain::angleOfDeepestStep_);
    visit("accFactor", &KyGeoFountain::accFactor_);
    visit("dropImage", &KyGeoFountain::dropImage_);
  }

 private:
  int steps_ = 3;
  int raysPerStep_ = 12;
  int dropsPerRay_ = 24;
  KyColor3 pointColor_{0.75f, 0.87f, 1, 0.8f};
  float pointSize_ = 0.2f;
  float angleOfDeepestStep_ = 45;
  float accFactor_ = 1;
  KyString dropImage_;
};

}  // namespace KyC
